#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Platform {
class Node;
}

namespace Pavrel::Game {

// Switches rectangular clip masks on and off by event, so that the fill can be
// clipped to the mould while it grows.
class NibboMaskEnable : public Pretend::PtdComponentActive {
public:
    struct MaskEnableEvent : Pretend::BaseReceiverEv {
        // a node with a rectangular clip mask
        Platform::Ref<Platform::Node> m_mask;
        // enable (true) or disable the mask
        bool m_flag = false;
        PLATFORM_FIELDS_BASE(MaskEnableEvent, Pretend::BaseReceiverEv, m_mask, m_flag)
    };

    // Every matching record acts; never handled, so others hear the event too.
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override;

    std::vector<MaskEnableEvent> m_maskActivatorEvs;
    PLATFORM_FIELDS_BASE(NibboMaskEnable, Pretend::PtdComponentActive, m_maskActivatorEvs)
};

}  // namespace Pavrel::Game
