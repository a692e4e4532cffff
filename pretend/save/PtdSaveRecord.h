#pragma once
#include <memory>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Serialization {
class GamePersisters;
}

namespace Pavrel::Pretend {

// Rewrites every save file when it hears its event.
class PtdSaveRecord : public PtdComponentActive {
public:
    // The base step, then the engine's persister registry.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void AddDeliveryReads(std::vector<const void*>& out) const override;

    // none: the component never saves
    std::shared_ptr<BaseReceiverEv> m_shouldSaveEvs;
    PLATFORM_FIELDS_BASE(PtdSaveRecord, PtdComponentActive, m_shouldSaveEvs)

private:
    Serialization::GamePersisters* m_persister = nullptr;
};

}  // namespace Pavrel::Pretend
