// The kept underlay: what a frame's first items drew, for the frames that
// draw them alike and change only what lies over them (a fade or a flash over
// a still scene). Copying it costs one pass over the output, drawing them their
// overdraw: it is kept where that is high.
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {
// the first items' boxes must add up to this much of the output for an underlay to pay
constexpr int64_t kUnderlayOverdrawPercent = 125;
}  // namespace

// A frame drawn whole copies the underlay when its first items are those the
// underlay holds and the draw can start afresh after them. Otherwise
// its first items that are those on screen, if they overlap enough, are drawn
// into a new underlay, which is then copied to the output. An underlay ends
// only where the draw can start afresh: before an item drawn onto the frame,
// or before a fading group or a mask drawn through a layer, never inside one.
void SceneRenderer::ChooseUnderlay(bool whole, const SDL_Rect& output) {
    m_until = nullptr;
    m_copyUnderlay = false;
    m_base = {};
    if (!whole) return;
    const size_t count = m_items.Count();
    const auto endsAt = [&](size_t b) { return b > 0 && b < count && m_items[b].entry != m_items[b - 1].entry; };
    const LayerTargets::Underlay& kept = m_targets.KeptUnderlay();
    if (kept.target.texture && endsAt(kept.count) && m_items.DigestOf(0, kept.count) == kept.content) {
        m_until = m_items[kept.count].entry;
        m_copyUnderlay = true;
        m_stats.underlaidItems = unsigned(kept.count);
        return;
    }
    size_t b = m_items.SamePrefix();
    while (b > 0 && b < count && !endsAt(b)) --b;
    int64_t drawn = 0;
    for (size_t i = 0; i < b; ++i) drawn += int64_t(m_items[i].box.w) * m_items[i].box.h;
    LayerTargets::Underlay* underlay = nullptr;
    if (!endsAt(b) || drawn * 100 < int64_t(output.w) * output.h * kUnderlayOverdrawPercent ||
        !(underlay = m_targets.KeepUnderlay())) {
        m_targets.DropUnderlay();
        return;
    }
    underlay->count = b;
    underlay->content = m_items.DigestOf(0, b);
    m_until = m_items[b].entry;
    m_base = underlay->target;
}

// The draw reached the underlay's end: it goes on over the output, from a copy of the underlay.
void SceneRenderer::ReachUnderlay() {
    const SDL_Rect clip = m_clip;
    m_base = {};
    SetTarget({});
    SetClip({0, 0, m_width, m_height});
    BlendDown(m_targets.KeptUnderlay().target, {0, 0, m_width, m_height}, SDL_BLENDMODE_NONE, 1.0f);
    SetClip(clip);
    m_until = nullptr;
}

}  // namespace Platform
