/*
 * Drives a dragged tool that adds counts to the spots it overlaps. Initialisation links each spot
 * to the tool; swiping asks the overlapped spots to count, and a spot whose last count has ended
 * calls back so the tool can see whether all are full. The done flag then blocks swiping and the
 * release until a spot's reset event clears it.
 */
#include "pretend/components/touch/PtdDragCounter.h"

#include <algorithm>

#include "audio/SfxManager.h"
#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/components/touch/PtdDragCounterReceiver.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdDragCounter::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDragSnapBack::InitComponent(sceneStarter, gameController);
    for (size_t i = 0; i < m_targets.size(); ++i) {
        PtdDragCounterReceiver* spot = m_targets[i].Get();
        const std::string field = "m_targets[" + std::to_string(i) + "]";
        if (!spot) {
            AuthoredFault(*this, field, "names no drag counter spot");
            continue;
        }
        // The spot reports through this link, and it holds only one: a spot listed by two tools
        // reports to the one initialised last.
        spot->SetDragCounter(*this);
        if (PtdObject* owner = spot->Owner();
            owner && owner->Tweener().GetExistingTweens(m_tweenCount).empty())
            AuthoredFault(*this, "m_tweenCount",
                          "spot " + spot->GetNode().Path() + " has no tween \"" + m_tweenCount +
                              "\"; it counts without one");
    }
    // Empty entries are removed only after the loop, so the indices in the error lines match the
    // authored list.
    std::erase_if(m_targets, [](const Platform::Ref<PtdDragCounterReceiver>& spot) { return !spot; });
    m_done = false;
}

void PtdDragCounter::OnSwiping(const UI::SwipeEventData& ev) {
    if (m_lockSwipe || m_done) return;
    PtdDraggable::OnSwiping(ev);
    // only a tool the finger is moving paints: not one switched off, nor one
    // gliding home while a finger swipes it
    const Platform::Node* check = m_checkArea.Get();
    if (!HasDragged() || !check) return;
    const Box area = RectExtensions::RectAgainstRoot(check->GetRect());
    bool anyCounted = false;
    for (const Platform::Ref<PtdDragCounterReceiver>& target : m_targets) {
        PtdDragCounterReceiver* spot = target.Get();
        if (!spot || !RectExt::Intersects(RectExtensions::RectAgainstRoot(spot->Area().GetRect()), area))
            continue;
        bool counted = false;
        // A spot without the tween finishes its count inside this call, so the done flag may be
        // set during the loop. That is harmless to the rest, as full spots refuse to count.
        spot->IncCounter(m_tweenCount, counted);
        anyCounted = anyCounted || counted;
    }
    // A spot that is full or still playing its tween does not count, so resting the tool on it
    // makes no sound.
    if (anyCounted && Sfx()) Sfx()->PlaySound(m_sfxs);
}

void PtdDragCounter::OnEndSwipe(const UI::SwipeEventData& ev) {
    // Once done, the release does not reach the snap-back step, so the tool is not sent home by
    // it.
    if (!m_lockSwipe && !m_done) PtdDragSnapBack::OnEndSwipe(ev);
}

void PtdDragCounter::OnCounterDone() {
    // A spot that has since been destroyed counts as full and does not hold back completion.
    if (!std::all_of(
            m_targets.begin(), m_targets.end(),
            [](const Platform::Ref<PtdDragCounterReceiver>& spot) { return !spot || spot->IsDone(); }))
        return;
    m_done = true;
    BroadcastEvent(m_onAllCounterDoneEv);
}

}  // namespace Pavrel::Pretend
