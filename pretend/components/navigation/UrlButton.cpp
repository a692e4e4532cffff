/*
 * Builds a tap handler and an endless scale animation on its own node at the start; Update then
 * drives the animation, and a tap passes LinkAndroid to the grown-up gate.
 */
#include "pretend/components/navigation/UrlButton.h"

#include "tween/CTweenScale.h"
#include "tween/TweenRecords.h"
#include "ui/GrownUpGate.h"

namespace Pavrel::Pretend {
namespace {
// the pulse: up to 110 % and back, one second each way
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1.0f;
}  // namespace

void UrlButton::Start() {
    m_tapHandler = std::make_unique<UI::CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    // The listener captures this, so the handler must not outlive the button; OnDestroy drops it.
    m_tapHandler->OnTapListeners.Add(this, [this](Platform::Vec2) { UI::RequestOpenAddress(LinkAndroid); });
    m_tweener = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
    const Tween::ScaleData pulse({kPulseScale, kPulseScale}, kPulseSeconds, Tween::Easing::OutQuad, 0.0f);
    // A loop count of -1 never runs out, and Yoyo plays every second pass backwards, so one whole
    // pulse takes two seconds.
    auto tween = std::make_shared<Tween::CTweenScale>("", Tween::TargetType::Rect, GetNode(),
                                                      std::vector<Tween::ScaleData>{pulse},
                                                      Tween::LoopData(-1, Tween::Loop::Yoyo));
    m_tweener->Add(tween);
    m_tweener->PlayExistingAll();
}

void UrlButton::Update(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

void UrlButton::OnDestroy() { m_tapHandler.reset(); }

}  // namespace Pavrel::Pretend
