#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/save/SaveObjectData.h"

namespace Pavrel::Pretend {

// The saved state of one pretend scene. Objects share their records with this
// list, so a change to a record is part of the saved data at once.
struct SceneData {
    SceneData() = default;
    explicit SceneData(std::string sceneId) : m_sceneId(std::move(sceneId)) {}

    // the pretend controller's screen id
    std::string m_sceneId;
    // one per saved object
    std::vector<std::shared_ptr<SaveObjectData>> m_saveables;
    PLATFORM_FIELDS(SceneData, m_sceneId, m_saveables)
};

}  // namespace Pavrel::Pretend
