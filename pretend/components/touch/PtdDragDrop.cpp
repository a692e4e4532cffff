/*
 * Decides at the release whether the object landed on its target and, where asked, glides it home.
 * Home is the parent and anchored position recorded at initialisation. The return is a tween that
 * UpdateComponent advances, and the owner is marked in action from its start to its end.
 */
#include "pretend/components/touch/PtdDragDrop.h"

#include <algorithm>

#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdDragDrop::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitComponent(sceneStarter, gameController);
    if (PtdObject* owner = Owner()) {
        m_originParent = owner->Parent();
        m_originPos = owner->RootTransform().AnchoredPosition();
    }
}

bool PtdDragDrop::CheckAuthoring() {
    if (m_dropTarget) return true;
    AuthoredFault(*this, "m_dropTarget", "no drop target rect");
    return false;
}

void PtdDragDrop::OnEndSwipe(const UI::SwipeEventData& ev) {
    // Read before the base step, so the test uses the state the release found, whatever that step
    // does to it.
    const bool wasDragging = HasDragged();
    PtdDraggable::OnEndSwipe(ev);
    PtdObject* owner = Owner();
    const Platform::Node* target = m_dropTarget.Get();
    if (!wasDragging || !owner || !target) return;
    // The object's whole rect is tested, so any overlap with the target is a hit.
    if (RectExt::Intersects(RectExtensions::RectAgainstRoot(owner->RootTransform()),
                            RectExtensions::RectAgainstRoot(target->GetRect()))) {
        if (m_hasSuccessDropEv) BroadcastEvent(m_successDropEv);
        if (m_snapBackOnSuccess) ReturnHome();
        return;
    }
    PtdObject* home = m_originParent.Get();
    if (!home) return;
    // A duration of -0.5 still returns the object, and ReturnHome raises it to 0 seconds; -1
    // leaves it where it was dropped.
    const bool rehang = m_snapBackDuration > -1.0f;
    if (rehang) {
        // The object and its node each have a parent, and both must change together. This comes
        // before the glide because the home position was read under that parent.
        owner->SetParent(home);
        owner->RootTransform().GetNode().SetParent(&home->RootTransform().GetNode(), true);
    }
    if (m_hasFailDropEv) BroadcastEvent(m_failedDropEv);
    if (rehang) ReturnHome();
}

void PtdDragDrop::ReturnHome() {
    PtdObject* owner = Owner();
    if (!owner) return;
    // Assigning the new tween discards a glide still under way.
    m_snapBackTween = std::make_unique<Tween::CTweenMove>(owner->RootTransform().GetNode(), m_originPos,
                                                          std::max(m_snapBackDuration, 0.0f),
                                                          Tween::Easing::Linear, Tween::TargetType::Rect);
    m_snapBackTween->Start();
    owner->IsInAction = true;
}

void PtdDragDrop::UpdateComponent(float dt) {
    // UpdateTween gives true while the glide runs; at the first false the tween is dropped and the
    // in-action mark cleared, so without these updates the mark would stay.
    if (!m_snapBackTween || m_snapBackTween->UpdateTween(dt)) return;
    m_snapBackTween.reset();
    if (PtdObject* owner = Owner()) owner->IsInAction = false;
}

}  // namespace Pavrel::Pretend
