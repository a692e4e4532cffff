#pragma once
#include <memory>

#include "tween/ITween.h"

namespace Pavrel::Tween {

// A chainer's hold on a tween: reads as none once the tween is destroyed, and
// keeps alive the tweens that were handed over by shared pointer.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(ITween& tween) : m_tween(&tween), m_life(tween.TweenLife()) {}
    explicit TweenRef(std::shared_ptr<ITween> tween)
        : m_tween(tween.get()),
          m_life(tween ? tween->TweenLife() : Platform::Life()),
          m_owner(std::move(tween)) {}

    ITween* Get() const { return m_life.expired() ? nullptr : m_tween; }
    // Identity, also after the tween has gone.
    bool Is(const ITween* tween) const { return m_tween == tween; }

private:
    ITween* m_tween = nullptr;
    Platform::Life m_life;
    std::shared_ptr<ITween> m_owner;
};

}  // namespace Pavrel::Tween
