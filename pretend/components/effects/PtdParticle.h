#pragma once
#include <optional>
#include <random>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/components/effects/IParticle.h"
#include "pretend/components/effects/ParticleRandom.h"
#include "pretend/components/effects/PtdParticleController.h"
#include "util/Timer.h"

namespace Platform {
class Node;
class Rect;
}  // namespace Platform

namespace Pavrel::Pretend {

// The life cycle every particle type shares: a show delay with alpha 0, a fade
// in while moving, a fade out, then a new cycle (looping) or done. The types
// override the reset, the show and the motion. Driven by its controller only.
class PtdParticle : public Platform::Behaviour, public IParticle {
public:
    using Range = PtdParticleController::ParticleRangeCustomization;

    // Remembers both, hides the node and resets; the types then set their defaults.
    void InitParticle(PtdParticleController& controller, Platform::Rect& area) override;
    // The timer, the fade in, the fade out, then the motion.
    void UpdateParticle(float dt) override;
    void ResetParticle() override {}
    // Resets with alpha 0 and starts the show delay.
    void OnInitTimerShow() override;
    void OnShow() override;
    // The fade out takes over from a fade in still under way: at the same rate
    // the two would hold the alpha where it is, and the particle would never end.
    void OnHide() override {
        m_isShowing = false;
        m_isHiding = true;
    }

    PLATFORM_NO_FIELDS()

protected:
    static constexpr float kMaxUnits = 16777216.0f;

    virtual void UpdateMove(float /*dt*/) {}
    virtual void UpdateShow(float dt);
    virtual void UpdateHide(float dt);
    virtual void UpdateTimer(float dt);
    virtual void OnDone();

    // The controller's show delay unless both its bounds are 0, else `defaultRange`.
    void SetShowDelay(Range defaultRange);
    // The same, axis by axis, for the speed ranges.
    void SetSpeed(Range defaultRangeSpeedX, Range defaultRangeSpeedY);
    // A random integer of [a, b) from the particle's own generator.
    int32_t RandomRange(int32_t a, int32_t b) { return ParticleRandom::Range(m_rand, a, b); }
    int32_t RandomIn(Range range) { return RandomRange(range.min, range.max); }
    // value, negated with probability one half
    int32_t RandomSigned(int32_t value) { return ParticleRandom::Signed(m_rand, value); }
    // `v` in whole units, the fraction dropped and kept within ±kMaxUnits: an
    // area beyond that, or not a number, has sides no integer holds.
    static int32_t Units(float v);
    // Half the area's side rounded to the nearest integer, halves to even.
    int32_t HalfWidth() const;
    int32_t HalfHeight() const;
    // Seconds left before the next show or hide.
    void StartTimer(float seconds) { m_timer.emplace(seconds); }
    float Alpha() const;
    void SetAlpha(float alpha);

    Platform::Rect* m_area = nullptr;
    Platform::Rect* m_rect = nullptr;
    Platform::Node* m_image = nullptr;
    std::mt19937 m_rand;
    std::optional<Chrono::Timer> m_timer;
    PtdParticleController* m_controller = nullptr;
    bool m_isPlaying = false;
    bool m_isShowing = false;
    bool m_isHiding = false;
    // units per second
    float m_speedX = 0.0f;
    float m_speedY = 0.0f;
    // degrees per second
    float m_speedR = 0.0f;
    // alpha per second of the fade in and out
    float m_alphaInc = 0.0f;
    // hundredths of a second
    Range m_showDelay;
    Range m_speedXRange;
    Range m_speedYRange;
};

}  // namespace Pavrel::Pretend
