/*
 * Moves an index through a list of step objects. An event changes the index by one; PlaySequence
 * then starts the done tween of the object being left, and activates the new one and starts its
 * start tween. UpdateComponent hides the object left behind once its tweens are idle. Init hides
 * the steps before it plays the first, which would otherwise be switched off again.
 */
#include "pretend/components/choices/PtdSequential.h"

#include "platform/scene/Node.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdSequential::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    for (size_t i = 0; i < m_sequences.size(); ++i) {
        if (PtdObject* step = m_sequences[i].Get())
            step->GetNode().SetActive(false);
        else
            AuthoredFault(*this, "m_sequences[" + std::to_string(i) + "]",
                          "no pretend object; that step shows nothing");
    }
    PlaySequence();
}

bool PtdSequential::PlaysBoth(PtdObject* step) const {
    if (!step) return false;
    const Tween::CTweenChainer& chain = step->Tweener();
    return chain.IsTweenPlaying(m_startTweenId) && chain.IsTweenPlaying(m_doneTweenId);
}

bool PtdSequential::IsPlaying() const { return PlaysBoth(m_cur.Get()) || PlaysBoth(m_prev.Get()); }

void PtdSequential::PlaySequence() {
    if (PtdObject* cur = m_cur.Get()) {
        m_prev = cur;
        cur->Tweener().PlayExistingTween({m_doneTweenId});
    }
    if (size_t(m_curSeqIdx) < m_sequences.size()) {
        m_cur = m_sequences[size_t(m_curSeqIdx)];
        if (PtdObject* cur = m_cur.Get()) {
            cur->GetNode().SetActive(true);
            cur->Tweener().PlayExistingTween({m_startTweenId});
        }
    } else if (m_hasLastEv) {
        // past the end: the last object stays current
        BroadcastEvent(m_onLastEv);
    }
}

bool PtdSequential::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // A matching event counts as handled even when the step is refused; an event that matches both
    // lists steps forward.
    if (FirstMatching(m_nextEvs, ev, scope)) {
        SetNextStep();
        return true;
    }
    if (FirstMatching(m_prevEvs, ev, scope)) {
        SetPrevStep();
        return true;
    }
    return false;
}

void PtdSequential::SetNextStep() {
    // The index may reach the list size but not pass it: with 3 steps it runs from 0 to 3, and 3
    // shows no new step. A request during IsPlaying is dropped, not queued.
    if (IsPlaying() || size_t(m_curSeqIdx) >= m_sequences.size()) return;
    ++m_curSeqIdx;
    PlaySequence();
}

void PtdSequential::SetPrevStep() {
    if (IsPlaying() || m_curSeqIdx <= 0) return;
    --m_curSeqIdx;
    PlaySequence();
}

void PtdSequential::UpdateComponent(float /*dt*/) {
    if (PtdObject* prev = m_prev.Get(); prev && !prev->Tweener().IsPlaying())
        prev->GetNode().SetActive(false);
}

}  // namespace Pavrel::Pretend
