#pragma once
#include <vector>

#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"
#include "pretend/IComponent.h"

namespace Pavrel::Pretend {

// A component that takes part in event delivery.
class IActiveComponent : public virtual IComponent {
public:
    // Whether the component reacts to events and input.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    // True when the component reacted.
    virtual bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) = 0;
    // Hands a sendable event to the scene for delivery to every object.
    virtual void BroadcastEvent(const BaseSenderEv& ev) = 0;
    // Adds where a delivery first reads this component's own data (its records),
    // so that a pass over many objects can ask for it ahead. An address gone stale
    // costs one wasted fetch and nothing else.
    virtual void AddDeliveryReads(std::vector<const void*>& out) const = 0;
};

}  // namespace Pavrel::Pretend
