#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Pretend {

// Flips its object's node on and off at each of its events. A switched-off
// object still hears events, so the next one switches it on again.
class PtdToggleActive : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<BaseReceiverEv> m_toggleEvs;
    PLATFORM_FIELDS_BASE(PtdToggleActive, PtdComponentActive, m_toggleEvs)
};

}  // namespace Pavrel::Pretend
