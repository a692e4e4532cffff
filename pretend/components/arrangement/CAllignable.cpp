#include "pretend/components/arrangement/CAllignable.h"

#include "platform/scene/Rect.h"
#include "util/MathExtensions.h"

namespace Pavrel::Pretend {

CAllignable::CAllignable(Platform::Rect& rect, Platform::Vec2 end, float time)
    : m_rect(&rect.GetNode()), m_start(rect.AnchoredPosition()), m_end(end), m_timer(time) {}

void CAllignable::Arrange(float dt) {
    m_timer.UpdateTimer(dt);
    Platform::Node* node = m_rect.Get();
    if (!node) return;
    // a zero glide time gives NaN or infinity: straight to the end
    const float raw = m_timer.GetPercentage();
    const float p = raw == raw ? MathExtensions::Clamp(raw, 0.0f, 1.0f) : 1.0f;
    node->GetRect().SetAnchoredPosition(m_start + (m_end - m_start) * p);
}

}  // namespace Pavrel::Pretend
