#pragma once
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace Pavrel::Pretend {

// Where a loading object hangs its rect: the answer of the data providers.
struct ParentAreaData {
    ParentAreaData() = default;
    explicit ParentAreaData(Platform::Ref<Platform::Node> area) : m_area(std::move(area)) {}

    Platform::Ref<Platform::Node> m_area;
};

}  // namespace Pavrel::Pretend
