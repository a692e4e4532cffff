#pragma once
#include <cstdint>
#include <span>

#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "tween/TargetRect.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenLerper.h"
#include "tween/TweenSlot.h"
#include "tween/TweenValues.h"
#include "tween/TweenWrite.h"

namespace Pavrel::Tween {

// The per-frame state of running tweens, packed densely apart from the tweens
// themselves, so that a frame over many tweens streams through little memory.
// While a tween's current segment runs and its adapter's write is a plain one,
// the record mirrors that run and is stepped here; so are the replays of a lone
// segment that restarts with a fixed delay and duration. Everything else (a
// random delay or duration, the next segment, yoyo loops, the last pass, pauses,
// writes through an adapter, a target gone) stays with the tween, which first
// takes the run back. Main thread only, as tweens are; records are taken and
// given back under a lock all the same, for tweens that end on another thread.
class TweenPool {
public:
    // Arms the tween's record with the sequencer's current segment and the write,
    // when that segment runs and the write is plain: the next steps can be made
    // here. Takes a record for the tween when it has none yet.
    static void Arm(TweenSlot& slot, TweenLerper& lerper, const TweenWriter& writer);
    // Disarms the record and hands its state back to the sequencer: the elapsed
    // time of the run or of the replay's delay, and the passes left.
    static void Disarm(TweenSlot slot, TweenLerper& lerper);
    // Gives the record up when its tween ends.
    static void Release(TweenSlot slot);

    // One step of dt seconds, made here when the slot's record is armed and the
    // step needs nothing but the record and a live node: exactly what the tween's
    // own update would do. False, with nothing changed, when the tween must take it.
    [[gnu::always_inline]] static bool Step(TweenSlot slot, float dt) { return StepIn(s_records, slot, dt); }
    // Steps the slots' records in order, as one loop; for each that cannot be
    // stepped here, slow(i) must step it (and may take records meanwhile). True
    // when some step, here or slow, reported running.
    template <class Slow>
    static bool StepAll(std::span<const TweenSlot> slots, float dt, Slow slow) {
        bool running = false;
        // the records' place is read anew for every step (a slow one may move them),
        // as a load is cheaper here than keeping it across the calls
        const TweenSlot* const first = slots.data();
        const TweenSlot* const last = first + slots.size();
        for (const TweenSlot* s = first; s != last; ++s) {
            if (StepIn(s_records, *s, dt)) {
                running = true;
                continue;
            }
            running = slow(size_t(s - first)) || running;
        }
        return running;
    }

private:
    // Run: interpolating. Delay: waiting to replay the lone segment.
    enum class State : uint8_t { Idle, Run, Delay };

    // One cache line.
    struct alignas(64) Record {
        TweenValues::Lanes start{};
        TweenValues::Lanes end{};
        // the node written to, while its life lasts
        Platform::Node* node = nullptr;
        Platform::Life life;
        // seconds elapsed of the run (or of the delay), and the run's length
        float elapsed = 0.0f;
        float length = 0.0f;
        uint32_t generation = 1;
        // an Easing number; those outside the table as Linear, which they act as
        uint8_t ease = 0;
        uint8_t lanes = 0;
        TweenWrite write = TweenWrite::None;
        State state = State::Idle;
    };
    static_assert(sizeof(Record) == 64);
    // What the replays of a record need, beside it and read only when a pass ends.
    struct Replays {
        bool replays = false;
        // seconds of every replay's delay
        float delay = 0.0f;
        // passes still allowed after the current one; negative: endless
        int32_t loopsLeft = 0;
    };
    struct Book;

    [[gnu::always_inline]] static bool StepIn(Record* records, TweenSlot slot, float dt) {
        // an empty slot (generation 0) matches no record
        Record& r = records[slot.index];
        if (r.generation != slot.generation) return false;
        // as the segment's own timers: a run ends once past its length (or at zero
        // over zero)
        const float elapsed = r.elapsed + dt;
        const float p = elapsed / r.length;
        if (r.state != State::Run || !(p <= 1.0f)) return StepEdge(r, slot.index, elapsed);
        if (r.life.expired()) return false;
        r.elapsed = elapsed;
        // Nothing but the record is held across the curve's call, and a move is made
        // in registers: the step's only stores are the elapsed time and the node's,
        // so that many steps' node writes can be under way at once.
        const float e = TweenLerpData::EasedFraction(p, Easing(r.ease));
        Platform::Node& node = *r.node;  // alive: checked above, and the curve destroys nothing
        if (r.write == TweenWrite::Move) {
            TargetRect::WriteMove(node, {TweenValues::Lerp(r.start[0], r.end[0], e),
                                         TweenValues::Lerp(r.start[1], r.end[1], e)});
        } else {
            TweenValues values;
            values.SetLerp(r.start, r.end, r.lanes, e);
            Write(r.write, node, values);
        }
        return true;
    }
    // The end of a pass and the steps of a replay's delay, `elapsed` being the
    // timer's new elapsed time; nothing for an idle record.
    [[gnu::noinline]] static bool StepEdge(Record& r, uint32_t index, float elapsed);
    static void WriteLanes(const Record& r, const TweenValues::Lanes& lanes);
    // Any write; a step makes a move inline instead, in registers.
    static void Write(TweenWrite write, Platform::Node& node, const TweenValues& values);
    static Book& TheBook();
    static TweenSlot Acquire();

    // Until the first record is taken, one that no slot matches: index 0 is then
    // always there, for the empty slot.
    static Record s_none;
    // the records' storage, and their replays', moved only while a record is being
    // taken (never during a step)
    static Record* s_records;
    static Replays* s_replays;
};

inline TweenPool::Record TweenPool::s_none{};
inline TweenPool::Record* TweenPool::s_records = &TweenPool::s_none;
inline TweenPool::Replays* TweenPool::s_replays = nullptr;

}  // namespace Pavrel::Tween
