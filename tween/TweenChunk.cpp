/*
 * Plays a set of distinct tweens as one unit and reports when none is running. Two vectors run in
 * parallel, the tweens and their last seen pool records, and must keep equal length and order. An
 * update lets the pool step the records it holds and calls UpdateOwn for the rest, which also
 * refreshes the record for the next update.
 */
#include "tween/TweenChunk.h"

#include <algorithm>

#include "tween/TweenPool.h"
#include "util/StringHelpers.h"

namespace Pavrel::Tween {

TweenChunk::TweenChunk(const std::vector<TweenRef>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
    m_tweens.reserve(tweens.size());
    for (const TweenRef& t : tweens) {
        ITween* tween = t.Get();
        // References whose tween no longer exists are dropped here, so they take no place in
        // either vector.
        if (!tween) continue;
        const bool seen =
            std::any_of(m_tweens.begin(), m_tweens.end(), [tween](const TweenRef& r) { return r.Is(tween); });
        if (!seen) m_tweens.push_back(t);
    }
    m_pooled.resize(m_tweens.size());
}

void TweenChunk::Start() {
    for (size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = m_tweens[i].Get()) t->Play();
}

bool TweenChunk::UpdateChunk(float dt) {
    m_updating = true;
    // Every tween in order, finished ones too: the pool steps those whose runs it
    // holds, the others update themselves (by index: a tween's callback may stop
    // tweens of this chunk, or end the tween).
    const bool running = TweenPool::StepAll(m_pooled, dt, [this, dt](size_t i) { return UpdateOwn(i, dt); });
    m_updating = false;
    CloseGaps();
    // The gaps are closed and m_updating is off by now, so a Stop by id from the callback compacts
    // at once.
    if (!running && m_callback) m_callback();
    return running;
}

bool TweenChunk::UpdateOwn(size_t i, float dt) {
    ITween* t = m_tweens[i].Get();
    if (!t) return false;
    const bool running = t->UpdateTween(dt);
    // the tween's callback may have ended it
    t = m_tweens[i].Get();
    // If the callback stopped this very tween by id, entry i is empty now, and its record has to
    // be empty as well.
    m_pooled[i] = t ? t->PoolSlot() : TweenSlot();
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
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        ITween* t = m_tweens[i].Get();
        if (!t || !StringExt::EqualsIgnoreCase(t->TweenId(), tweenId)) continue;
        t->Stop();
        // The entry is only emptied, since erasing it during an update would shift the indexes the
        // pool loop is using.
        m_tweens[i] = TweenRef();
        m_pooled[i] = TweenSlot();
        m_hasGaps = true;
    }
    if (!m_updating) CloseGaps();
}

void TweenChunk::CloseGaps() {
    if (!m_hasGaps) return;
    size_t kept = 0;
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        if (m_tweens[i].Is(nullptr)) continue;
        m_tweens[kept] = std::move(m_tweens[i]);
        // The record moves with its tween: from A, gap, C both vectors become A, C, with C at
        // index 1.
        m_pooled[kept] = m_pooled[i];
        ++kept;
    }
    m_tweens.resize(kept);
    m_pooled.resize(kept);
    m_hasGaps = false;
}

}  // namespace Pavrel::Tween
