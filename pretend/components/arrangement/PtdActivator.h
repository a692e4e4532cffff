#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// Shows or hides a node on events, or switches its rectangular clipping mask off.
class PtdActivator : public PtdComponentActive {
public:
    enum class m_type : int32_t { Node = 0, Mask = 1 };

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    m_type m_objectType = m_type::Node;
    // the node is the record's m_otherObject, or the owner's node when that is none
    std::vector<VisibilityEv> m_visibilityEv;
    PLATFORM_FIELDS_BASE(PtdActivator, PtdComponentActive, m_objectType, m_visibilityEv)
};
PLATFORM_ENUM_NAMES(PtdActivator::m_type, "Node", "Mask")

}  // namespace Pavrel::Pretend
