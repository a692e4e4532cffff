#include "tween/TweenChunk.h"

#include <algorithm>

#include "util/StringHelpers.h"

namespace Pavrel::Tween {

TweenChunk::TweenChunk(const std::vector<TweenRef>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
    m_tweens.reserve(tweens.size());
    for (const TweenRef& t : tweens) {
        ITween* tween = t.Get();
        if (!tween) continue;
        const bool seen =
            std::any_of(m_tweens.begin(), m_tweens.end(), [tween](const TweenRef& r) { return r.Is(tween); });
        if (!seen) m_tweens.push_back(t);
    }
}

void TweenChunk::Start() {
    for (size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = m_tweens[i].Get()) t->Play();
}

bool TweenChunk::UpdateChunk(float dt) {
    m_updating = true;
    bool running = false;
    // by index: a tween's own callback may stop tweens of this chunk
    for (size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = m_tweens[i].Get()) running = t->UpdateTween(dt) || running;
    m_updating = false;
    CloseGaps();
    if (!running && m_callback) m_callback();
    return running;
}

void TweenChunk::FastForward() {
    for (const TweenRef& r : m_tweens)
        if (ITween* t = r.Get()) t->FastForward();
}

void TweenChunk::Stop() {
    for (const TweenRef& r : m_tweens)
        if (ITween* t = r.Get()) t->Stop();
}

void TweenChunk::Stop(std::string_view tweenId) {
    for (TweenRef& r : m_tweens) {
        ITween* t = r.Get();
        if (!t || !StringExt::EqualsIgnoreCase(t->TweenId(), tweenId)) continue;
        t->Stop();
        r = TweenRef();
        m_hasGaps = true;
    }
    if (!m_updating) CloseGaps();
}

void TweenChunk::CloseGaps() {
    if (!m_hasGaps) return;
    std::erase_if(m_tweens, [](const TweenRef& r) { return r.Is(nullptr); });
    m_hasGaps = false;
}

}  // namespace Pavrel::Tween
