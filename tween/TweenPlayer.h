#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tween/TweenChunk.h"
#include "tween/TweenerType.h"

namespace Pavrel::Tween {

// Runs a chainer's chunks, all at once or step by step. Chunk callbacks may add,
// stop, fast-forward or clear chunks of this very player while it updates: every
// chunk still in the list gets at most one update per call, none is skipped, and a
// chunk removed by a callback is freed only once the update is over.
class TweenPlayer {
public:
    explicit TweenPlayer(TweenerType type) : m_type(type) {}
    TweenPlayer(const TweenPlayer&) = delete;
    TweenPlayer& operator=(const TweenPlayer&) = delete;

    size_t Count() const { return m_chunks.size(); }
    // Starts the chunk (its tweens read their start values now) and queues it.
    void Add(std::unique_ptr<TweenChunk> chunk);
    // True while chunks remain.
    bool UpdateContainer(float dt);
    // Settles and removes every chunk; no callbacks run.
    void FastForward();
    void Stop();
    // Stops the tweens of that id in every chunk; the chunks stay.
    void Remove(std::string_view tweenId);
    // Removes every chunk without touching its tweens.
    void Clear();

private:
    struct Slot {
        std::unique_ptr<TweenChunk> chunk;
        // the update call that last reached this chunk
        uint64_t pass = 0;
    };
    void Discard(std::unique_ptr<TweenChunk> chunk);
    void RemoveChunk(const TweenChunk* chunk);
    template <class Settle>
    void SettleAll(Settle settle);

    std::vector<Slot> m_chunks;
    // chunks removed during an update, freed when it ends
    std::vector<std::unique_ptr<TweenChunk>> m_retired;
    TweenerType m_type;
    uint64_t m_pass = 0;
    // bumped whenever chunks leave the list out of the update's own order
    uint64_t m_removals = 0;
    bool m_updating = false;
};

}  // namespace Pavrel::Tween
