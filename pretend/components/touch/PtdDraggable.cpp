/*
 * Lets the player drag the owner object's root node by listening to the owner's gesture handler. A
 * start that is accepted sets m_hasDragged and marks the owner as in action; moves and the end do
 * nothing without m_hasDragged. The listeners call overridable methods, so derived drags can add
 * their own steps.
 */
#include "pretend/components/touch/PtdDraggable.h"

#include "audio/SfxManager.h"
#include "platform/scene/Rect.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/components/sound/SfxManagerLookup.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "ui/CGestureHandler.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdDraggable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    m_sfxManager = FindSfxManager(sceneStarter);
    PtdObject* owner = Owner();
    if (!owner) return;
    m_dragTarget = &owner->RootTransform().GetNode();
    if (m_isUsingBorder && !m_border) {
        AuthoredFault(*this, "m_border", "no border rect to keep the object in");
        // Switching the limit off, instead of returning, leaves the object draggable without a
        // border.
        m_isUsingBorder = false;
    }
    // On a failed check no listener is attached, so swipes do not reach this component.
    if (!CheckAuthoring()) return;
    owner->InitGestureHandler();
    UI::CGestureHandler& gestures = *owner->Gestures();
    gestures.SetDraggable();
    gestures.OnStartSwipeListeners.Add(this, [this](const UI::SwipeEventData& ev) { OnStartSwipe(ev); });
    gestures.OnSwipingListeners.Add(this, [this](const UI::SwipeEventData& ev) { OnSwiping(ev); });
    gestures.OnEndSwipeListeners.Add(this, [this](const UI::SwipeEventData& ev) { OnEndSwipe(ev); });
}

void PtdDraggable::OnStartSwipe(const UI::SwipeEventData& /*ev*/) {
    PtdObject* owner = Owner();
    Platform::Node* target = m_dragTarget.Get();
    // An owner already in action refuses the drag. m_hasDragged then stays false, so the rest of
    // that swipe is ignored too.
    if (!IsActive() || !owner || !target || owner->IsInAction) return;
    GameController()->BeginComponentInteraction(*owner);
    if (m_hasBeginEv) BroadcastEvent(m_beginEv);
    if (!m_parentRemains) {
        if (Platform::Rect* root = GameController()->MainRoot()) target->SetParent(&root->GetNode(), true);
        // The object's parent is separate from the node's and is cleared even when there is no
        // main root to move the node to.
        owner->SetParent(nullptr);
    }
    if (!m_siblingRemains) target->SetAsLastSibling();
    owner->IsInAction = true;
    m_hasDragged = true;
    if (m_sfxManager) m_sfxManager->PlaySound(m_beginDragSfx);
}

void PtdDraggable::OnSwiping(const UI::SwipeEventData& ev) {
    Platform::Node* target = m_dragTarget.Get();
    if (!IsActive() || !m_hasDragged || !target) return;
    Platform::Vec2 delta = ev.Delta;
    // Horizontal wins if both flags are set: a delta of (12, 5) becomes (12, 0).
    if (m_onlyHorizontalMove)
        delta.y = 0;
    else if (m_onlyVerticalMove)
        delta.x = 0;
    RectExtensions::SetScaledPos(target->GetRect(), delta);
    if (m_isUsingBorder) KeepInBorder(target->GetRect());
}

void PtdDraggable::OnEndSwipe(const UI::SwipeEventData& /*ev*/) {
    PtdObject* owner = Owner();
    // IsActive is not asked here: a component switched off in mid-drag must still release the
    // owner, which would otherwise stay in action.
    if (!m_hasDragged || !owner) return;
    GameController()->ProcessComponentInteraction(*owner);
    m_hasDragged = false;
    if (m_sfxManager) m_sfxManager->PlaySound(m_endDragSfx);
    // Cleared before the end event goes out, so a handler run by that broadcast finds the object
    // free.
    owner->IsInAction = false;
    if (m_hasEndEv) BroadcastEvent(m_endEv);
}

// Both rects are compared by their own anchored position and size, as if they
// lay in one parent space. Each axis is corrected on every move, so that a
// pointer leaving the screen past a corner never carries the object out.
void PtdDraggable::KeepInBorder(Platform::Rect& target) const {
    const Platform::Node* border = m_border.Get();
    if (!border) return;
    using namespace RectExtensions;
    const Platform::Rect& b = border->GetRect();
    const float x = X(target), y = Y(target), w = Width(target), h = Height(target);
    const float bx = X(b), by = Y(b), bw = Width(b), bh = Height(b);
    // Positions are taken as rect centres. With a border 400 wide at 0 and a target 100 wide at
    // 170, the right edge is 220, past 200, so x becomes 150.
    if (x + w / 2 > bx + bw / 2)
        SetX(target, bx + bw / 2 - w / 2);
    else if (x - w / 2 < bx - bw / 2)
        SetX(target, bx - bw / 2 + w / 2);
    // Independent of the x correction, so a target past a corner is brought back on both axes in
    // one call.
    if (y + h / 2 > by + bh / 2)
        SetY(target, by + bh / 2 - h / 2);
    else if (y - h / 2 < by - bh / 2)
        SetY(target, by - bh / 2 + h / 2);
}

}  // namespace Pavrel::Pretend
