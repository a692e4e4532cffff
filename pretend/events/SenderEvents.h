#pragma once
// The specialised sender records whose payload needs nothing from the layers
// above. Each copies the two ids of any sender record it is built from.
#include <cstdint>
#include <vector>

#include "audio/SfxData.h"
#include "platform/scene/Fields.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

#define PAVREL_SENDER_CONSTRUCTORS_(Type) \
    Type() = default;                     \
    using BaseSenderEv::BaseSenderEv;     \
    explicit Type(const BaseSenderEv& other) : BaseSenderEv(other) {}

// The object was tapped; the sounds play with it.
struct TapSenderEv : BaseSenderEv {
    PAVREL_SENDER_CONSTRUCTORS_(TapSenderEv)
    std::vector<Audio::SfxData> m_sfxs;
    PLATFORM_FIELDS_BASE(TapSenderEv, BaseSenderEv, m_sfxs)
};

// A pooled object came back into the pool; the pool ran out.
struct PoolableSenderEv : BaseSenderEv {
    PAVREL_SENDER_CONSTRUCTORS_(PoolableSenderEv)
    PLATFORM_FIELDS_INHERIT(BaseSenderEv)
};

// The puzzle is solved.
struct PuzzleableEv : BaseSenderEv {
    PAVREL_SENDER_CONSTRUCTORS_(PuzzleableEv)
    PLATFORM_FIELDS_INHERIT(BaseSenderEv)
};

// A visual tween finished or was stopped.
struct TweenSenderEv : BaseSenderEv {
    PAVREL_SENDER_CONSTRUCTORS_(TweenSenderEv)
    PLATFORM_FIELDS_INHERIT(BaseSenderEv)
};

// The object has stuck.
struct StickableSenderEv : BaseSenderEv {
    PAVREL_SENDER_CONSTRUCTORS_(StickableSenderEv)
    PLATFORM_FIELDS_INHERIT(BaseSenderEv)
};

enum class DragType : int32_t { Began = 0, Dragging = 1, Ended = 2 };
PLATFORM_ENUM_NAMES(DragType, "Began", "Dragging", "Ended")

// A drag-phase record.
struct DragSenderEv : BaseSenderEv {
    PAVREL_SENDER_CONSTRUCTORS_(DragSenderEv)
    DragType m_type = DragType::Began;
    PLATFORM_FIELDS_BASE(DragSenderEv, BaseSenderEv, m_type)
};

enum class PressType : int32_t { Hold = 0, Release = 1 };
PLATFORM_ENUM_NAMES(PressType, "Hold", "Release")

// A press-phase record.
struct PressSenderEv : BaseSenderEv {
    PAVREL_SENDER_CONSTRUCTORS_(PressSenderEv)
    PressType m_type = PressType::Hold;
    PLATFORM_FIELDS_BASE(PressSenderEv, BaseSenderEv, m_type)
};

#undef PAVREL_SENDER_CONSTRUCTORS_

}  // namespace Pavrel::Pretend
