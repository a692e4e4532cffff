/*
 * Turns a matching event into a pop-up request to the cross-promotion manager. OnReceiveEvent
 * returns true for a match even when no pop-up opens.
 */
#include "promo/components/PtdShowCrossPromoPopUp.h"

#include "core/PavrelEngine.h"
#include "pretend/events/EventMatch.h"
#include "promo/crosspromo/CrossPromoManager.h"

namespace Pavrel::Pretend {

void PtdShowCrossPromoPopUp::InitComponent(Core::ISceneStarter& sceneStarter,
                                           IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::PavrelEngine* engine = Core::PavrelEngine::Instance();
    m_system = engine ? engine->GetSystem<CrossPromo::CrossPromoManager>() : nullptr;
}

bool PtdShowCrossPromoPopUp::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (!FirstMatching(m_shouldShowPopUp, ev, scope)) return false;
    // No delay, and the list of pop-up scenes is ignored; the manager still needs a stored pop-up
    // entry and its adverts switched on.
    if (m_system) m_system->ShowPopup(0, true);
    return true;
}

}  // namespace Pavrel::Pretend
