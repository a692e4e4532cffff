#pragma once
#include <functional>
#include <string>

#include "platform/scene/Object.h"
#include "tween/TweenSlot.h"

namespace Pavrel::Tween {

// Runs when a tween or a chain of tweens has finished.
using OnCompleteCallback = std::function<void()>;

// What chainers and owners drive: code tweens and tween behaviours alike.
class ITween {
public:
    virtual ~ITween() = default;
    virtual const std::string& TweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    // Called by a chainer whenever the tween is added to it.
    virtual void Setup() = 0;
    // Starts from the property's current value.
    virtual void Play() = 0;
    // The property keeps the value it has.
    virtual void Stop() = 0;
    // The property jumps to the end; no completion callback runs.
    virtual void FastForward() = 0;
    // dt in seconds; true while the tween is still running.
    virtual bool UpdateTween(float dt) = 0;
    // Expires when the tween is destroyed, so that chainers never reach a freed tween.
    virtual Platform::Life TweenLife() const = 0;
    // The tween pool's record of the playing tween: while it is armed, a chunk
    // steps it there instead of calling UpdateTween, so a tween that gives one does
    // nothing in UpdateTween but drive its CTween. None where every update goes
    // through UpdateTween.
    virtual TweenSlot PoolSlot() const { return {}; }
};

}  // namespace Pavrel::Tween
