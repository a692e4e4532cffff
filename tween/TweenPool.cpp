#include "tween/TweenPool.h"

#include <mutex>
#include <vector>

#include "tween/Easing.h"
#include "tween/TargetAlphaGroup.h"
#include "tween/TargetImage.h"
#include "tween/TargetText.h"

namespace Pavrel::Tween {

struct TweenPool::Book {
    std::mutex mutex;
    std::vector<Record> records;
    std::vector<uint32_t> free;
};

// Never destroyed: tweens may still end in static destructors.
TweenPool::Book& TweenPool::State() {
    static Book& book = *new Book;
    return book;
}

TweenSlot TweenPool::Acquire() {
    Book& book = State();
    std::lock_guard lock(book.mutex);
    if (!book.free.empty()) {
        const uint32_t index = book.free.back();
        book.free.pop_back();
        return {index, book.records[index].generation};
    }
    book.records.emplace_back();
    s_records = book.records.data();
    return {uint32_t(book.records.size() - 1), 1};
}

void TweenPool::Release(TweenSlot slot) {
    if (slot.generation == 0) return;
    Book& book = State();
    std::lock_guard lock(book.mutex);
    Record& r = book.records[slot.index];
    r.armed = false;
    r.node = nullptr;
    r.life = {};
    // a record whose numbers are used up is retired rather than wrapped round
    if (++r.generation != 0) book.free.push_back(slot.index);
}

void TweenPool::Arm(TweenSlot& slot, const TweenLerpData& run, const TweenWriter& writer) {
    // a move of fewer than two values writes nothing, which the tween's own step does
    if (writer.write == TweenWrite::Move && run.Start().size() < 2) return;
    Platform::Node* node = writer.node.Get();
    if (!node) return;
    if (slot.generation == 0) slot = Acquire();
    Record& r = s_records[slot.index];
    r.start = run.Start().AllLanes();
    r.end = run.End().AllLanes();
    r.lanes = uint8_t(run.Start().size());
    r.node = node;
    r.life = node->LifeToken();
    r.write = writer.write;
    r.elapsed = run.Elapsed();
    r.length = run.Length();
    const auto ease = uint32_t(run.Ease());
    r.ease = uint8_t(ease <= uint32_t(Easing::InOutBack) ? ease : 0);
    r.armed = true;
}

void TweenPool::Disarm(TweenSlot slot, TweenLerpData& run) {
    if (slot.generation == 0) return;
    Record& r = s_records[slot.index];
    if (!r.armed) return;
    r.armed = false;
    run.RunAt(r.elapsed);
}

void TweenPool::Write(TweenWrite write, Platform::Node& node, const TweenValues& values) {
    switch (write) {
        case TweenWrite::None:
        case TweenWrite::Move:  // made in Step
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
