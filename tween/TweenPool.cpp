/*
 * Keeps the state of running tweens in a dense array of records, so that a step can advance them
 * and write to their nodes without going through the tween. Arm copies the current segment into a
 * record, StepEdge handles the end of a pass or a delay, and Disarm hands the progress back before
 * the tween carries on by itself. Release ends the claim and frees the record for reuse, its
 * raised generation making old slots stale.
 */
#include "tween/TweenPool.h"

#include <mutex>
#include <vector>

#include "tween/Easing.h"
#include "tween/TargetAlphaGroup.h"
#include "tween/TargetImage.h"
#include "tween/TargetText.h"

namespace Pavrel::Tween {

// One index names both halves of a tween's state, so records and replays must grow together.
struct TweenPool::Book {
    std::mutex mutex;
    std::vector<Record> records;
    std::vector<Replays> replays;
    std::vector<uint32_t> free;
};

// Never destroyed: tweens may still end in static destructors.
TweenPool::Book& TweenPool::TheBook() {
    static Book& book = *new Book;
    return book;
}

TweenSlot TweenPool::Acquire() {
    Book& book = TheBook();
    std::lock_guard lock(book.mutex);
    if (!book.free.empty()) {
        const uint32_t index = book.free.back();
        book.free.pop_back();
        // Release has already raised the generation: index 3 given up at generation 1 comes back
        // as {3, 2}.
        return {index, book.records[index].generation};
    }
    book.records.emplace_back();
    book.replays.emplace_back();
    // Growing may move the storage, so both pointers are read again here; a Record& obtained
    // before this call may dangle.
    s_records = book.records.data();
    s_replays = book.replays.data();
    return {uint32_t(book.records.size() - 1), 1};
}

void TweenPool::Release(TweenSlot slot) {
    if (slot.generation == 0) return;
    Book& book = TheBook();
    std::lock_guard lock(book.mutex);
    Record& r = book.records[slot.index];
    r.state = State::Idle;
    r.node = nullptr;
    r.life = {};
    // a record whose numbers are used up is retired rather than wrapped round
    if (++r.generation != 0) book.free.push_back(slot.index);
}

void TweenPool::Arm(TweenSlot& slot, TweenLerper& lerper, const TweenWriter& writer) {
    const TweenLerpData* run = lerper.Current();
    if (!run || !run->IsRunning() || writer.write == TweenWrite::None) return;
    // a move of fewer than two values writes nothing, which the tween's own step does
    if (writer.write == TweenWrite::Move && run->Start().size() < 2) return;
    Platform::Node* node = writer.node.Get();
    if (!node) return;
    // Taken only after the checks above, so a tween that never qualifies occupies no record.
    if (slot.generation == 0) slot = Acquire();
    Record& r = s_records[slot.index];
    r.start = run->Start().AllLanes();
    r.end = run->End().AllLanes();
    r.lanes = uint8_t(run->Start().size());
    r.node = node;
    r.life = node->LifeToken();
    r.write = writer.write;
    r.elapsed = run->Elapsed();
    r.length = run->Length();
    // Unsigned, so that a negative number also lands above the table and becomes 0.
    const auto ease = uint32_t(run->Ease());
    r.ease = uint8_t(ease <= uint32_t(Easing::InOutBack) ? ease : 0);
    r.state = State::Run;
    Replays& replays = s_replays[slot.index];
    const std::optional<float> delay = run->FixedDelay();
    // When this is false, StepEdge never enters State::Delay, and the delay and loopsLeft stored
    // below go unused.
    replays.replays = lerper.IsLone() && lerper.Loops().m_loopType == Loop::Restart && delay;
    replays.delay = delay.value_or(0.0f);
    replays.loopsLeft = lerper.LoopsLeft();
}

void TweenPool::Disarm(TweenSlot slot, TweenLerper& lerper) {
    if (slot.generation == 0) return;
    Record& r = s_records[slot.index];
    if (r.state == State::Idle) return;
    const Replays& replays = s_replays[slot.index];
    // The lerper must still be on the segment that Arm copied, since the elapsed time is written
    // into whatever is current.
    TweenLerpData& run = *lerper.Current();
    if (r.state == State::Delay)
        run.DelayAt(r.elapsed, replays.delay);
    else
        run.RunAt(r.elapsed);
    if (replays.replays) lerper.SetLoopsLeft(replays.loopsLeft);
    r.state = State::Idle;
}

bool TweenPool::StepEdge(Record& r, uint32_t index, float elapsed) {
    if (r.state == State::Idle || r.life.expired()) return false;
    Replays& replays = s_replays[index];
    if (r.state == State::Delay) {
        // the delay runs while its elapsed time is within it; the step past it
        // starts the run from zero; both show the start
        if (elapsed <= replays.delay) {
            r.elapsed = elapsed;
        } else {
            // With a delay of 0.5, an elapsed 0.5 still waits, while 0.52 starts the run at 0 and
            // drops the extra 0.02.
            r.state = State::Run;
            r.elapsed = 0.0f;
        }
        WriteLanes(r, r.start);
        return true;
    }
    // the run is over and shows its end; the last pass is the tween's to finish
    if (!replays.replays || replays.loopsLeft == 0) return false;
    // Armed with loopsLeft 2, the first pass ends leaving 1, the second leaving 0, and the third
    // returns false above. A negative count is left alone, so it never runs out.
    if (replays.loopsLeft >= 1) --replays.loopsLeft;
    r.state = State::Delay;
    r.elapsed = 0.0f;
    WriteLanes(r, r.end);
    return true;
}

void TweenPool::WriteLanes(const Record& r, const TweenValues::Lanes& lanes) {
    Write(r.write, *r.node, TweenValues(std::span<const float>(lanes.data(), r.lanes)));
}

void TweenPool::Write(TweenWrite write, Platform::Node& node, const TweenValues& values) {
    switch (write) {
        case TweenWrite::None:
            break;
        case TweenWrite::Move:
            TargetRect::WriteMove(node, values.ToVec2());
            break;
        case TweenWrite::Scale:
            TargetRect::WriteScale(node, values);
            break;
        case TweenWrite::Rotation:
            TargetRect::WriteRotation(node, values);
            break;
        case TweenWrite::ImageFade:
            TargetImage::WriteFade(node, values);
            break;
        case TweenWrite::ImageColor:
            TargetImage::WriteColor(node, values);
            break;
        case TweenWrite::GroupFade:
            TargetAlphaGroup::WriteFade(node, values);
            break;
        case TweenWrite::TextFade:
            TargetText::WriteFade(node, values);
            break;
        case TweenWrite::TextColor:
            TargetText::WriteColor(node, values);
            break;
    }
}

}  // namespace Pavrel::Tween
