#pragma once
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// Shows the text of the first matching record on a label.
class PtdTextable : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The label shows `txt`; then the show event, when switched on.
    void SetText(std::string_view txt);

    std::vector<TextEv> m_textEvs;
    // a node with a text label
    Platform::Ref<Platform::Node> m_text;
    bool m_hasShowEv = false;
    BaseSenderEv m_onShowEv;
    PLATFORM_FIELDS_BASE(PtdTextable, PtdComponentActive, m_textEvs, m_text, m_hasShowEv, m_onShowEv)
};

}  // namespace Pavrel::Pretend
