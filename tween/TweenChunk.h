#pragma once
#include <string_view>
#include <vector>

#include "tween/ITween.h"
#include "tween/TweenRef.h"
#include "tween/TweenSlot.h"

namespace Pavrel::Tween {

// A group of tweens played together, with one callback when all have finished.
class TweenChunk {
public:
    // Tweens that appear twice are kept once, at their first place.
    TweenChunk(const std::vector<TweenRef>& tweens, OnCompleteCallback callback);

    // Plays every tween, in order.
    void Start();
    // Updates every tween, finished ones included, without stopping early; when
    // none is running any more the callback runs. True while some tween runs.
    bool UpdateChunk(float dt);
    void FastForward();
    void Stop();
    // Stops the tweens of that id and takes them out of this chunk.
    void Stop(std::string_view tweenId);

private:
    // The update of tween i that the pool cannot make: through the tween itself.
    // Kept out of the pool's loop, which is the better for holding less.
    [[gnu::noinline]] bool UpdateOwn(size_t i, float dt);
    // Drops the slots that Stop(id) emptied.
    void CloseGaps();

    std::vector<TweenRef> m_tweens;
    // Beside each tween, its pool record as last seen: armed ones are stepped
    // there, in their turn, and only the others are called.
    std::vector<TweenSlot> m_pooled;
    OnCompleteCallback m_callback;
    // Set while the tweens are being updated: removals then leave gaps, closed afterwards.
    bool m_updating = false;
    bool m_hasGaps = false;
};

}  // namespace Pavrel::Tween
