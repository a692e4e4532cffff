/*
 * Steps the current segment and copies its values into the target's data. When a segment ends,
 * Lerping has SetDone write the exact end vector, and then ShouldLoop moves on, starts another
 * pass or finishes. The position is kept in the target's CurIdx, which is used unchecked to index
 * the segments.
 */
#include "tween/TweenLerper.h"

#include "util/MathExtensions.h"

namespace Pavrel::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData)
    : m_target(&target), m_nodes(std::move(nodes)), m_loopData(loopData) {
    if (m_nodes.size() == 1) {
        m_single.emplace(std::move(m_nodes.front()));
        m_nodes.clear();
    }
    Replay();
}

TweenLerper::TweenLerper(ITweenTargetData& target, TweenLerpData node, LoopData loopData)
    : m_target(&target), m_single(std::move(node)), m_loopData(loopData) {
    Replay();
}

void TweenLerper::Replay() {
    // The count is of extra passes: 2 gives three passes in all, 0 gives one, and -1 repeats
    // without end.
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    m_target->CurIdx = 0;
    ReplayAll();
}

void TweenLerper::ReplayAll() {
    for (TweenLerpData& node : Nodes()) node.Replay();
}

void TweenLerper::SetDone() {
    const std::span<TweenLerpData> nodes = Nodes();
    if (nodes.empty()) return;
    TweenLerpData& s = nodes[size_t(m_target->CurIdx)];
    s.Done();
    m_target->TargetData = s.Values();
}

bool TweenLerper::ShouldLoop() {
    const std::span<TweenLerpData> nodes = Nodes();
    const int32_t count = int32_t(nodes.size());
    const int32_t old = m_target->CurIdx;
    const int32_t next = old + m_delta;
    m_target->CurIdx = next;
    if (next >= 0 && next < count) return true;
    if (m_curLoop == 0) {
        // After the last of three segments, 3 goes back to 2, so a finished tween can still be
        // stepped: it rewrites its end values and returns false again.
        m_target->CurIdx = MathExtensions::Clamp(next, 0, count - 1);
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        m_delta = -m_delta;
        // the segment just finished plays again, backwards
        m_target->CurIdx = old;
        for (TweenLerpData& node : nodes) node.Swap();
    } else {
        m_target->CurIdx = 0;
    }
    // a negative count is never used up
    if (m_curLoop >= 1) --m_curLoop;
    // This has to follow the swap, because Replay loads each segment's values from its start
    // vector.
    ReplayAll();
    return true;
}

void TweenLerper::FastForward() {
    const size_t count = Nodes().size();
    if (count == 0) return;
    m_target->CurIdx = int32_t(count) - 1;
    SetDone();
}

}  // namespace Pavrel::Tween
