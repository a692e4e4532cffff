#pragma once
#include <memory>
#include <optional>
#include <random>

#include "platform/scene/Node.h"
#include "promo/crosspromo/CrossPromoIcon.h"
#include "tween/CTweenChainer.h"
#include "util/Timer.h"

namespace CrossPromo {

// A slot of the banner: shakes now and then ("tw_shake1" or "tw_shake2" on its
// place-holder) while the banner is visible.
class BannerIcon : public CrossPromoIcon {
public:
    // shortest and longest wait between two shakes, whole seconds
    static constexpr int kMinShakeWait = 1;
    static constexpr int kMaxShakeWait = 6;
    // the catalog's caption when advert wording must not show
    static constexpr const char* kNewTextKey = "new";

    // With hideAdText the caption reads "New!" (in the player's language) in a 40 x 30 rect.
    void InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize, bool hideAdText) override;
    void UpdateIcon(float dt);
    // Unless a wait is pending, waits 1 to 6 whole seconds before the next shake.
    void StartDelayAnimation();
    void StartAnimation();
    float GetX() const;
    float GetY() const;
    void SetPosition(float x, float y);

    // a caption whose first child carries a text label
    Platform::Ref<Platform::Node> m_adText;
    PLATFORM_FIELDS_BASE(BannerIcon, CrossPromoIcon, m_adText)

private:
    std::optional<Pavrel::Chrono::Timer> m_timer;
    std::unique_ptr<Pavrel::Tween::CTweenChainer> m_moveTween;
    std::mt19937 m_rand;
};

}  // namespace CrossPromo
