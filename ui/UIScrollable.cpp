/*
 * Scrolls a strip by adding each swipe's scaled horizontal delta to its anchored x and clamping
 * the result. Start finds the topmost node, whose width stands for the screen's, and Update then
 * keeps the limits current. Both limits are 0 until the first Update with a real width, so a swipe
 * before that can only put x at 0.
 */
#include "ui/UIScrollable.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"
#include "ui/CGestureHandler.h"
#include "util/MathExtensions.h"
#include "util/RectExtensions.h"

namespace Pavrel::UI {

UIScrollable::UIScrollable() = default;
UIScrollable::~UIScrollable() = default;

void UIScrollable::Start() {
    if (!m_reference)
        Platform::Log::Error(
            GetNode().GetScene().Name() + ": " + GetNode().Path() +
            ": m_reference: no reference rect; the strip ranges over the screen's width only");
    m_rect = &GetRect();
    Platform::Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    m_rootTransform = &root->GetRect();
    m_swipeHandler = std::make_unique<CGestureHandler>(GetNode());
    m_swipeHandler->SetDraggable();
    m_swipeHandler->OnStartSwipeListeners.Add(this, [this](const SwipeEventData& ev) { OnStartSwipe(ev); });
    m_swipeHandler->OnSwipingListeners.Add(this, [this](const SwipeEventData& ev) { OnSwiping(ev); });
    // the end of a swipe leaves the strip where it is
}

void UIScrollable::Update(float /*dt*/) { UpdateLimit(); }

void UIScrollable::OnStartSwipe(const SwipeEventData& /*ev*/) { m_inertiaPoint.reset(); }

void UIScrollable::OnSwiping(const SwipeEventData& ev) {
    m_delta = RectExtensions::GetScaledPos(*m_rect, ev.Delta);
    Platform::Vec2 p = m_rect->AnchoredPosition();
    p.x = std::clamp(p.x + m_delta.x, -m_right, m_left);
    m_rect->SetAnchoredPosition(p);
}

void UIScrollable::UpdateLimit() {
    // Update may come before Start has found the root.
    if (!m_rootTransform) return;
    const float width = m_rootTransform->Size().x;
    // Only a new root width recomputes the range; a change of the reference alone does not.
    if (MathExtensions::Approximately(width, m_rootWidth)) return;
    m_rootWidth = width;
    const Platform::Node* reference = m_reference.Get();
    const float refWidth = reference ? reference->GetRect().Size().x : 0.0f;
    const float refX = reference ? reference->GetRect().AnchoredPosition().x : 0.0f;
    // The absolute value keeps half from going negative, so -m_right never exceeds m_left, as
    // std::clamp requires. With a reference 3000 wide at x 100 and a root 1000 wide, half is 1000,
    // m_left 900 and m_right 1100, so x runs from -1100 to 900.
    const float half = std::fabs(refWidth - m_rootWidth) / 2.0f;
    m_left = half - refX;
    m_right = half + refX;
    RectExtensions::SetX(*m_rect, m_left);
}

}  // namespace Pavrel::UI
