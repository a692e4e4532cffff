/*
 * Brings a dragged object back to a recorded home by a linear tween. InitComponent records home
 * and the set-default event records it anew; the end of an unlocked drag, or the snap-back event,
 * starts the return. SnapBack restores the parents and creates the tween, which UpdateComponent
 * then advances and drops when it has finished. The owner's IsInAction stays set during the glide,
 * so PtdDraggable refuses to begin a new drag until it ends.
 */
#include "pretend/components/touch/PtdDragSnapBack.h"

#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {

void PtdDragSnapBack::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitComponent(sceneStarter, gameController);
    SetParent();
    if (!m_checkArea)
        if (PtdObject* owner = Owner()) m_checkArea = &owner->RootTransform().GetNode();
}

void PtdDragSnapBack::SetParent() {
    PtdObject* owner = Owner();
    if (!owner) return;
    m_originParent = owner->Parent();
    m_originNode = owner->RootTransform().GetNode().Parent();
    m_originPos = owner->RootTransform().AnchoredPosition();
}

bool PtdDragSnapBack::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (m_setDefaultEv.Matches(ev, scope, false)) {
        SetParent();
        return true;
    }
    if (m_snapBackEv.Matches(ev, scope, false)) {
        // The routine waits one frame before it moves anything, so the return does not happen
        // inside the handling of this event.
        StartRoutine(SnapBackNextFrame());
        return true;
    }
    return false;
}

Platform::Routine PtdDragSnapBack::SnapBackNextFrame() {
    co_await Platform::WaitFrame{};
    SnapBack();
}

// Without a parent object at home, the object goes back under the node it hung
// under when home was recorded.
void PtdDragSnapBack::SnapBack() {
    PtdObject* owner = Owner();
    if (!owner) return;
    Platform::Node& node = owner->RootTransform().GetNode();
    // Both parents are restored before the tween is made, because m_originPos is an anchored
    // position and was read under the home parent.
    owner->SetParent(m_originParent.Get());
    Platform::Node* home = m_originParent ? &m_originParent->RootTransform().GetNode() : m_originNode.Get();
    if (home && node.Parent() != home) node.SetParent(home, true);
    owner->IsInAction = true;
    m_snapBackTween = std::make_unique<Tween::CTweenMove>(node, m_originPos, m_snapBackDuration,
                                                          Tween::Easing::Linear, Tween::TargetType::Rect);
    m_snapBackTween->SetCompleteCallback([this] { m_lockSwipe = false; });
    m_snapBackTween->Start();
}

void PtdDragSnapBack::UpdateComponent(float dt) {
    // UpdateTween returns true while the tween still runs; the code below is reached once, on the
    // update that finishes it.
    if (!m_snapBackTween || m_snapBackTween->UpdateTween(dt)) return;
    m_snapBackTween.reset();
    if (PtdObject* owner = Owner()) owner->IsInAction = false;
}

void PtdDragSnapBack::OnStartSwipe(const UI::SwipeEventData& ev) {
    if (!m_lockSwipe) PtdDraggable::OnStartSwipe(ev);
}

void PtdDragSnapBack::OnSwiping(const UI::SwipeEventData& ev) {
    if (!m_lockSwipe) PtdDraggable::OnSwiping(ev);
}

void PtdDragSnapBack::OnEndSwipe(const UI::SwipeEventData& ev) {
    // The base step comes first because it clears IsInAction, which SnapBack sets again for the
    // glide.
    PtdDraggable::OnEndSwipe(ev);
    if (!m_lockSwipe) SnapBack();
}

}  // namespace Pavrel::Pretend
