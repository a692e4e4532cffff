#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace CrossPromo {
class CrossPromoManager;
}

namespace Pavrel::Pretend {

// Asks the cross-promotion manager to open its pop-up, in any scene, on the first matching record.
class PtdShowCrossPromoPopUp : public PtdComponentActive {
public:
    // Also finds the CrossPromoManager (none when the game has none: the records then do nothing).
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<BaseReceiverEv> m_shouldShowPopUp;
    PLATFORM_FIELDS_BASE(PtdShowCrossPromoPopUp, PtdComponentActive, m_shouldShowPopUp)

private:
    CrossPromo::CrossPromoManager* m_system = nullptr;
};

}  // namespace Pavrel::Pretend
