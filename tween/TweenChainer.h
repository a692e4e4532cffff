#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenerType.h"

namespace Pavrel::Tween {

// Collects the tween behaviours of its node and all descendants into a chainer,
// plays the authored ids when it starts and advances them every frame.
class TweenChainer : public Platform::Behaviour {
public:
    TweenerType m_tweenerType = TweenerType::Simultaneous;
    // ids played when the behaviour starts
    std::vector<std::string> m_playOnStart;

    void Start() override;
    void Update(float dt) override;

    // Plays one id (no callback).
    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();
    // Completes the running chains at their end values, then plays m_playOnStart
    // again from the nodes' current values.
    void Replay();

    // Made when the behaviour starts, or on the first call before that.
    CTweenChainer& Tweener();

    PLATFORM_FIELDS(TweenChainer, m_tweenerType, m_playOnStart)

private:
    std::unique_ptr<CTweenChainer> m_tweener;
};

}  // namespace Pavrel::Tween
