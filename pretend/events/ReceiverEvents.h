#pragma once
// The specialised receiver records whose payload needs nothing from the layers
// above: the pattern fields of BaseReceiverEv first, then the payload. What each
// payload does is up to the component that carries the record.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/support/Math.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/SenderEvents.h"
#include "pretend/events/TweenableData.h"

namespace Pavrel::Pretend {

// Switches a component on (true) or off (false); the state is saved.
struct ActivatorEv : BaseReceiverEv {
    bool m_flag = false;
    PLATFORM_FIELDS_BASE(ActivatorEv, BaseReceiverEv, m_flag)
};

// Shows or hides a node (the given one, else the owner's).
struct VisibilityEv : ActivatorEv {
    Platform::Ref<Platform::Node> m_otherObject;
    PLATFORM_FIELDS_BASE(VisibilityEv, ActivatorEv, m_otherObject)
};

// The arriving event id becomes an array's key, or its value.
struct ArrayableEv : BaseReceiverEv {
    PLATFORM_FIELDS_INHERIT(BaseReceiverEv)
};

struct ArrayableAnimEv : BaseReceiverEv {
    // seconds
    float m_duration = 0.0f;
    PLATFORM_FIELDS_BASE(ArrayableAnimEv, BaseReceiverEv, m_duration)
};

// Steps a selection index by the delta.
struct SelectableEv : BaseReceiverEv {
    int32_t m_delta = 0;
    PLATFORM_FIELDS_BASE(SelectableEv, BaseReceiverEv, m_delta)
};

// Releases the next pooled object.
struct PoolableEv : BaseReceiverEv {
    PLATFORM_FIELDS_INHERIT(BaseReceiverEv)
};

struct CounterDeltaEv : BaseReceiverEv {
    // reset the counter to 0 before adding
    bool m_resetFirst = false;
    int32_t m_delta = 0;
    PLATFORM_FIELDS_BASE(CounterDeltaEv, BaseReceiverEv, m_resetFirst, m_delta)
};

struct CounterMaxEv : BaseReceiverEv {
    int32_t m_max = 0;
    PLATFORM_FIELDS_BASE(CounterMaxEv, BaseReceiverEv, m_max)
};

struct TextEv : BaseReceiverEv {
    std::string m_text;
    PLATFORM_FIELDS_BASE(TextEv, BaseReceiverEv, m_text)
};

// On a matching collision, takes the colliding object away, then sends m_onDestroyedEv.
struct DestroyerEv : BaseReceiverEv {
    Platform::Vec2 m_anchorFromCenter;
    std::string m_destroyTweenId;
    BaseSenderEv m_onDestroyedEv;
    PLATFORM_FIELDS_BASE(DestroyerEv, BaseReceiverEv, m_anchorFromCenter, m_destroyTweenId, m_onDestroyedEv)
};

// On a matching collision, sticks the dropped object to the other object's area,
// then sends m_onStickedEv.
struct StickableEv : BaseReceiverEv {
    bool m_centerToParent = false;
    Platform::Vec2 m_offset;
    // seconds
    float m_duration = 0.0f;
    StickableSenderEv m_onStickedEv;
    PLATFORM_FIELDS_BASE(StickableEv, BaseReceiverEv, m_centerToParent, m_offset, m_duration, m_onStickedEv)
};

// Plays or stops tweens of the owner's chain; sends m_onDoneTweenEv when done.
struct VisualEv : BaseReceiverEv {
    std::vector<TweenableData> m_data;
    TweenSenderEv m_onDoneTweenEv;
    PLATFORM_FIELDS_BASE(VisualEv, BaseReceiverEv, m_data, m_onDoneTweenEv)
};

struct ScreenCaptureEv : BaseReceiverEv {
    PLATFORM_FIELDS_INHERIT(BaseReceiverEv)
};

// Steps a sequence forward or back.
struct SequentialEv : BaseReceiverEv {
    PLATFORM_FIELDS_INHERIT(BaseReceiverEv)
};

// Shows the next clone with the sprite named by the arriving event id.
struct CloneableEv : BaseReceiverEv {
    float m_nativeSizeRatio = 0.0f;
    float m_maxSize = 0.0f;
    PLATFORM_FIELDS_BASE(CloneableEv, BaseReceiverEv, m_nativeSizeRatio, m_maxSize)
};

// Plays the sounds.
struct AudioEv : BaseReceiverEv {
    std::vector<Audio::SfxData> m_sfxs;
    PLATFORM_FIELDS_BASE(AudioEv, BaseReceiverEv, m_sfxs)
};

// Plays a tween of the owner's chain with sounds; sends m_onDoneTweenEv when done.
struct AudioVisualEv : BaseReceiverEv {
    TweenableData m_tween;
    std::vector<Audio::SfxData> m_sfxs;
    TweenSenderEv m_onDoneTweenEv;
    PLATFORM_FIELDS_BASE(AudioVisualEv, BaseReceiverEv, m_tween, m_sfxs, m_onDoneTweenEv)
};

// Plays the sounds, then leaves for the scene named m_sceneId.
struct NavigatorSceneEv : BaseReceiverEv {
    std::string m_sceneId;
    std::vector<Audio::SfxData> m_sfxs;
    PLATFORM_FIELDS_BASE(NavigatorSceneEv, BaseReceiverEv, m_sceneId, m_sfxs)
};

// Flushes what a renderer has drawn.
struct RendererEv : BaseReceiverEv {
    PLATFORM_FIELDS_INHERIT(BaseReceiverEv)
};

// Writes the ids into the game-wide or the temporary record, then sends m_onRecordedEv.
struct RecordEv : BaseReceiverEv {
    std::vector<std::string> m_recordIds;
    bool m_isTemporary = false;
    BaseSenderEv m_onRecordedEv;
    PLATFORM_FIELDS_BASE(RecordEv, BaseReceiverEv, m_recordIds, m_isTemporary, m_onRecordedEv)
};

}  // namespace Pavrel::Pretend
