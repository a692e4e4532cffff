#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdObject.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

// Hangs the owner under the given object and area, then sends m_onAttachedEv.
struct AttachEv : BaseReceiverEv {
    Platform::Ref<PtdObject> m_parent;
    Platform::Ref<Platform::Node> m_parentArea;
    BaseSenderEv m_onAttachedEv;
    PLATFORM_FIELDS_BASE(AttachEv, BaseReceiverEv, m_parent, m_parentArea, m_onAttachedEv)
};

}  // namespace Pavrel::Pretend
