/*
 * Owns the queued chunks and updates them in a scan that tolerates callbacks changing the list.
 * Each slot is stamped with the number of the update call that last reached it, so the scan can
 * restart at the front without updating a chunk twice. Chunks removed meanwhile wait in m_retired,
 * since one of them may be the chunk whose callback is still running.
 */
#include "tween/TweenPlayer.h"

#include <algorithm>

namespace Pavrel::Tween {

void TweenPlayer::Add(std::unique_ptr<TweenChunk> chunk) {
    chunk->Start();
    // Passes count from 1, so the 0 marks a chunk as not yet reached, even when a callback adds it
    // in the middle of an update.
    m_chunks.push_back({std::move(chunk), 0});
}

bool TweenPlayer::UpdateContainer(float dt) {
    // A callback that updates its own player again would update chunks twice.
    if (m_updating) return !m_chunks.empty();
    m_updating = true;
    const uint64_t pass = ++m_pass;
    size_t index = 0;
    for (;;) {
        // In step-by-step mode, when the front chunk ends, the next one is updated within the same
        // call and with the full dt.
        if (m_type == TweenerType::StepByStep) {
            // only the front chunk runs; once it has run and goes on running, stop
            index = 0;
            if (m_chunks.empty() || m_chunks.front().pass == pass) break;
        } else {
            while (index < m_chunks.size() && m_chunks[index].pass == pass) ++index;
            if (index >= m_chunks.size()) break;
        }
        Slot& slot = m_chunks[index];
        slot.pass = pass;
        // The raw pointer is kept because a callback may grow or shrink m_chunks, which leaves the
        // slot reference dangling.
        TweenChunk* chunk = slot.chunk.get();
        const uint64_t removals = m_removals;
        const bool running = chunk->UpdateChunk(dt);
        // the callback took chunks away: scan again from the front, skipping the done ones
        if (m_removals != removals) index = 0;
        if (!running)
            RemoveChunk(chunk);
        else if (m_type == TweenerType::StepByStep)
            break;
    }
    m_updating = false;
    m_retired.clear();
    return !m_chunks.empty();
}

void TweenPlayer::RemoveChunk(const TweenChunk* chunk) {
    auto it = std::find_if(m_chunks.begin(), m_chunks.end(),
                           [chunk](const Slot& s) { return s.chunk.get() == chunk; });
    // The chunk's own callback may already have removed it through Stop, FastForward or Clear.
    if (it == m_chunks.end()) return;
    std::unique_ptr<TweenChunk> owned = std::move(it->chunk);
    m_chunks.erase(it);
    Discard(std::move(owned));
}

void TweenPlayer::Discard(std::unique_ptr<TweenChunk> chunk) {
    if (m_updating) m_retired.push_back(std::move(chunk));
    // else freed here
}

template <class Settle>
void TweenPlayer::SettleAll(Settle settle) {
    while (!m_chunks.empty()) {
        // The chunk leaves the list before it is settled, so a nested call on this player cannot
        // reach it a second time.
        std::unique_ptr<TweenChunk> chunk = std::move(m_chunks.front().chunk);
        m_chunks.erase(m_chunks.begin());
        ++m_removals;
        settle(*chunk);
        Discard(std::move(chunk));
    }
}

void TweenPlayer::FastForward() {
    SettleAll([](TweenChunk& c) { c.FastForward(); });
}

void TweenPlayer::Stop() {
    SettleAll([](TweenChunk& c) { c.Stop(); });
}

void TweenPlayer::Clear() {
    SettleAll([](TweenChunk&) {});
}

void TweenPlayer::Remove(std::string_view tweenId) {
    // Indexing with a fresh size check holds no iterator across the Stop calls.
    for (size_t i = 0; i < m_chunks.size(); ++i) m_chunks[i].chunk->Stop(tweenId);
}

}  // namespace Pavrel::Tween
