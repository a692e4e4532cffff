/*
 * Runs a loop of wait, shake, wait for one banner slot. StartDelayAnimation sets a random timer,
 * UpdateIcon counts it down and starts the shake, and the end of the shake sets the next timer.
 * UpdateIcon has to be called regularly, or neither the timer nor the tween advances.
 */
#include "promo/crosspromo/BannerIcon.h"

#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "platform/support/Random.h"
#include "promo/crosspromo/ICrossPromoView.h"
#include "util/MathExtensions.h"
#include "util/RectExtensions.h"
#include "util/TextExt.h"

namespace CrossPromo {

void BannerIcon::InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize, bool hideAdText) {
    CrossPromoIcon::InitCrossPromoIcon(controller, scaleSize, hideAdText);
    m_moveTween = std::make_unique<Pavrel::Tween::CTweenChainer>();
    if (Platform::Node* holder = m_placeHolder.Get()) m_moveTween->Add(*holder, true);
    m_rand = Pavrel::MathExtensions::GetRandom();
    if (!hideAdText) return;
    if (Platform::Node* caption = m_adText.Get()) {
        // Without a current engine the text stays as it is, but the caption is still resized.
        if (caption->ChildCount() > 0 && Platform::Engine::HasCurrent())
            Pavrel::TextExt::SetText(*caption->Child(0), Platform::Engine::Current().Texts().Text(kNewTextKey));
        Pavrel::RectExtensions::SetSize(caption->GetRect(), {40, 30});
    }
}

void BannerIcon::UpdateIcon(float dt) {
    if (m_moveTween) m_moveTween->Update(dt);
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        // Cleared before the shake, because StartDelayAnimation does nothing while a timer is set.
        m_timer.reset();
        StartAnimation();
    }
}

void BannerIcon::StartDelayAnimation() {
    if (m_timer) return;
    m_timer.emplace(Platform::Random::UniformInt(m_rand, kMinShakeWait, kMaxShakeWait));
}

void BannerIcon::StartAnimation() {
    if (!m_moveTween) return;
    const char* chain = Platform::Random::UniformInt(m_rand, 1, 2) == 1 ? "tw_shake1" : "tw_shake2";
    m_moveTween->PlayExistingTween({chain}, [this] {
        // A shake that ends while the banner is hidden stops the loop; the banner's ShowNow starts
        // it again.
        if (Controller() && Controller()->IsVisible()) StartDelayAnimation();
    });
}

float BannerIcon::GetX() const { return GetRect().AnchoredPosition().x; }
float BannerIcon::GetY() const { return GetRect().AnchoredPosition().y; }
void BannerIcon::SetPosition(float x, float y) { GetRect().SetAnchoredPosition({x, y}); }

}  // namespace CrossPromo
