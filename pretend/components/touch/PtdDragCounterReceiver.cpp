#include "pretend/components/touch/PtdDragCounterReceiver.h"

#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/components/touch/PtdDragCounter.h"

namespace Pavrel::Pretend {

void PtdDragCounterReceiver::InitComponent(Core::ISceneStarter& sceneStarter,
                                           IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_counter = 0;
    // a spot that can never be touched enough counts as full from the start
    if (m_maxCounter < 1) AuthoredFault(*this, "m_maxCounter", "a spot needs at least one count");
}

void PtdDragCounterReceiver::SetDragCounter(PtdDragCounter& dragCounter) { m_dragCounter = &dragCounter; }

bool PtdDragCounterReceiver::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& reset : m_evResetCount) {
        if (!reset.Matches(ev, scope, false)) continue;
        m_counter = 0;
        if (PtdDragCounter* tool = m_dragCounter.Get()) tool->OnCounterReset();
        return true;
    }
    return false;
}

// A spot whose object lacks the count tween counts without it (the tool has
// said so at start): a tween that never runs would leave the spot busy for good.
void PtdDragCounterReceiver::IncCounter(const std::string& tweenName, bool& isPlayCountSfx) {
    isPlayCountSfx = false;
    PtdObject* owner = Owner();
    if (!IsActive() || IsDone() || m_isPlaying || !owner) return;
    ++m_counter;
    m_isPlaying = true;
    isPlayCountSfx = true;
    if (!owner->Tweener().PlayExistingTween({std::string_view(tweenName)}, [this] { OnCounted(); }))
        OnCounted();
}

void PtdDragCounterReceiver::OnCounted() {
    m_isPlaying = false;
    if (!IsDone()) return;
    BroadcastEvent(m_evExceedCounter);
    if (PtdDragCounter* tool = m_dragCounter.Get()) tool->OnCounterDone();
}

}  // namespace Pavrel::Pretend
