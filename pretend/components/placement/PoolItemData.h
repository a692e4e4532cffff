#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

class PtdObject;

// One authored object of a pool, with the home it goes back to.
struct PoolItemData {
    // Records the item's place, rotation, node parent and parent object as home.
    void InitPoolItem();
    // Shows the item: it is handed out.
    void Release();
    // Back home, unscaled, visible only with showOnStart.
    void Retain(bool showOnStart);

    Platform::Ref<PtdObject> m_item;
    // sent when this item is handed out
    BaseSenderEv m_onReleaseEv;
    PLATFORM_FIELDS(PoolItemData, m_item, m_onReleaseEv)

    Platform::Vec2 m_originPos{};
    // degrees
    float m_originRotation = 0.0f;
    Platform::Ref<PtdObject> m_originParent;
    Platform::Ref<Platform::Node> m_originTrasformParent;
    bool IsReleased = false;
};

}  // namespace Pavrel::Pretend
