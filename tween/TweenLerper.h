#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tween/TweenLerpData.h"
#include "tween/TweenRecords.h"
#include "tween/TweenTargetData.h"

namespace Pavrel::Tween {

// Plays segments one after another into a target's data, with restart or yoyo loops.
class TweenLerper {
public:
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData);
    TweenLerper(ITweenTargetData& target, TweenLerpData node, LoopData loopData);
    TweenLerper(const TweenLerper&) = delete;
    TweenLerper& operator=(const TweenLerper&) = delete;

    // One step; false once the last pass has ended. Inlined into the tween's
    // update, as it runs for every tween on every frame.
    [[gnu::always_inline]] bool Lerping(float dt) {
        const std::span<TweenLerpData> nodes = Nodes();
        if (nodes.empty()) return false;
        TweenLerpData& s = nodes[size_t(m_target->CurIdx)];
        if (s.Lerping(dt)) {
            m_target->TargetData = s.Values();
            return true;
        }
        SetDone();
        return ShouldLoop();
    }
    // Finishes the current segment: the target data becomes its end vector.
    void SetDone();
    // Jumps to the end of the last segment.
    void FastForward();
    void Replay();
    // The segment being played; none without segments.
    TweenLerpData* Current() {
        const std::span<TweenLerpData> nodes = Nodes();
        return nodes.empty() ? nullptr : &nodes[size_t(m_target->CurIdx)];
    }
    // For a pooled step that replays a lone segment itself: the loop, and the
    // passes still allowed after the current one.
    bool IsLone() const { return m_single.has_value(); }
    const LoopData& Loops() const { return m_loopData; }
    int32_t LoopsLeft() const { return m_curLoop; }
    void SetLoopsLeft(int32_t left) { m_curLoop = left; }
    // Gives up the segments' storage, so that it can serve the next play.
    std::vector<TweenLerpData> ReleaseNodes() { return std::move(m_nodes); }

private:
    std::span<TweenLerpData> Nodes() {
        if (m_single) return {&*m_single, 1};
        return m_nodes;
    }
    // Moves on after a segment ends; false when the tween is finished.
    bool ShouldLoop();
    void ReplayAll();

    ITweenTargetData* m_target;
    // A lone segment (most tweens have one) is held here, beside the rest of the
    // tween, rather than in the vector's block.
    std::optional<TweenLerpData> m_single;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    int32_t m_curLoop = 0;
    int32_t m_delta = 1;
};

}  // namespace Pavrel::Tween
