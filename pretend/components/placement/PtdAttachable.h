#pragma once
#include <optional>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/IDataProvider.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/controllers/ParentAreaData.h"
#include "pretend/events/AttachEv.h"

namespace Pavrel::Pretend {

// On an authored event, hangs its own object at once into an area of another
// object and records the attach record's event id under "stick_to_other"; as a
// data provider it names that area again when the object loads.
class PtdAttachable : public PtdComponentActive, public IDataProvider<ParentAreaData> {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The area of the first record whose event id is the saved "stick_to_other",
    // for this component's own object only.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    std::vector<AttachEv> m_attachEvs;
    PLATFORM_FIELDS_BASE(PtdAttachable, PtdComponentActive, m_attachEvs)
};

}  // namespace Pavrel::Pretend
