#pragma once
#include <cstdint>
#include <vector>

#include "tween/TweenLerpData.h"
#include "tween/TweenRecords.h"
#include "tween/TweenTargetData.h"

namespace Pavrel::Tween {

// Plays segments one after another into a target's data, with restart or yoyo loops.
class TweenLerper {
public:
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData);

    // One step; false once the last pass has ended.
    bool Lerping(float dt);
    // Finishes the current segment: the target data becomes its end vector.
    void SetDone();
    // Jumps to the end of the last segment.
    void FastForward();
    void Replay();
    // Gives up the segments, so that their storage can serve the next play.
    std::vector<TweenLerpData> ReleaseNodes() { return std::move(m_nodes); }

private:
    // Moves on after a segment ends; false when the tween is finished.
    bool ShouldLoop();
    void ReplayAll();

    ITweenTargetData* m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    int32_t m_curLoop = 0;
    int32_t m_delta = 1;
};

}  // namespace Pavrel::Tween
