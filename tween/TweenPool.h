#pragma once
#include <cstdint>

#include "platform/Node.h"
#include "platform/Object.h"
#include "tween/TargetRect.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenSlot.h"
#include "tween/TweenValues.h"
#include "tween/TweenWrite.h"

namespace Pavrel::Tween {

// The per-frame state of running tweens, packed densely apart from the tweens
// themselves, so that a frame over many tweens streams through little memory.
// While a tween's current segment only interpolates and writes plainly to a
// node, its record mirrors that run and is stepped here; everything else
// (delays, the end of a segment, loops, pauses, writes through an adapter, a
// target gone) stays with the tween, which first takes the run back.
// Main thread only, as tweens are; slots are given and taken under a lock all
// the same, for tweens that end on another thread.
class TweenPool {
public:
    // Arms the tween's record with the run and the write: the next steps can be
    // made here. Takes a record for the tween when it has none yet.
    static void Arm(TweenSlot& slot, const TweenLerpData& run, const TweenWriter& writer);
    // Disarms the record and hands the run's elapsed time back to `run`. The values
    // are not handed back: whatever the tween does next rewrites them first.
    static void Disarm(TweenSlot slot, TweenLerpData& run);
    // Gives the record up when its tween ends.
    static void Release(TweenSlot slot);

    // One step of dt seconds, made here when the slot's record is armed and the
    // step stays inside the run on a live node: exactly what the tween's own
    // update would do. False, with nothing changed, when the tween must take it.
    [[gnu::always_inline]] static bool Step(TweenSlot slot, float dt) {
        if (slot.generation == 0) return false;
        Record& r = s_records[slot.index];
        if (r.generation != slot.generation || !r.armed) return false;
        // as the segment's own timer: past the end, or zero over zero, ends the run
        const float elapsed = r.elapsed + dt;
        const float p = elapsed / r.length;
        if (!(p <= 1.0f)) return false;
        if (r.life.expired()) return false;
        r.elapsed = elapsed;
        // Nothing but the record is held across the curve's call, and a move is made
        // in registers: the step's only stores are the elapsed time and the node's,
        // so that many steps' node writes can be under way at once.
        const float e = TweenLerpData::EasedFraction(p, Easing(r.ease));
        Platform::Node& node = *r.node;  // alive: checked above, and the curve destroys nothing
        if (r.write == TweenWrite::Move) {
            TargetRect::WriteMove(
                node, {TweenValues::Lerp(r.start[0], r.end[0], e), TweenValues::Lerp(r.start[1], r.end[1], e)});
        } else {
            TweenValues values;
            values.SetLerp(r.start, r.end, r.lanes, e);
            Write(r.write, node, values);
        }
        return true;
    }

private:
    // One cache line.
    struct alignas(64) Record {
        TweenValues::Lanes start{};
        TweenValues::Lanes end{};
        // the node written to, while its life lasts
        Platform::Node* node = nullptr;
        Platform::Life life;
        // seconds of the run elapsed, and its length
        float elapsed = 0.0f;
        float length = 0.0f;
        uint32_t generation = 1;
        // an Easing number; those outside the table as Linear, which they act as
        uint8_t ease = 0;
        uint8_t lanes = 0;
        TweenWrite write = TweenWrite::None;
        // the next step can be made here
        bool armed = false;
    };
    static_assert(sizeof(Record) == 64);

    struct Book;
    static Book& State();
    static TweenSlot Acquire();
    static void Write(TweenWrite write, Platform::Node& node, const TweenValues& values);

    // the records' storage, moved only while a record is being taken (never during a step)
    static inline Record* s_records = nullptr;
};

}  // namespace Pavrel::Tween
