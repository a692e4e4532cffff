#pragma once
#include <string>

#include "core/ComparisonType.h"
#include "platform/scene/Fields.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"

namespace Pavrel::Pretend {

// An authored pattern on the event id and the sender id of arriving events,
// listening in one scope.
struct BaseReceiverEv {
    // With the scope checked, an Internal pattern hears its own object whatever
    // the sender id; Global and Sibling patterns also need the sender id to fit.
    // With ignoreScope only the event id is compared. Components pass false.
    // Every delivery offers each event to every record, and most records listen in
    // another scope: that refusal is decided here without a call.
    bool Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope) const {
        if (!ignoreScope && scope != m_type) return false;
        return MatchesIds(sender, ignoreScope);
    }

    EventScope m_type = EventScope::Internal;
    std::string m_eventId;
    ComparisonType m_compareEvType = ComparisonType::Match;
    // not used for Internal
    std::string m_senderId;
    ComparisonType m_compareSenderType = ComparisonType::Match;
    PLATFORM_FIELDS(BaseReceiverEv, m_type, m_eventId, m_compareEvType, m_senderId, m_compareSenderType)

private:
    // The sender id (unless the scope is ignored or Internal), then the event id.
    bool MatchesIds(const BaseSenderEv& sender, bool ignoreScope) const;
};

}  // namespace Pavrel::Pretend
