/*
 * Compares ids after the inline scope check has passed; the sender id is tested first, and a
 * mismatch there skips the event id.
 */
#include "pretend/events/BaseReceiverEv.h"

#include "core/StringExt.h"

namespace Pavrel::Pretend {

bool BaseReceiverEv::MatchesIds(const BaseSenderEv& sender, bool ignoreScope) const {
    if (!ignoreScope && m_type != EventScope::Internal &&
        !StringExt::Matches(sender.m_senderId, m_senderId, m_compareSenderType))
        return false;
    return StringExt::Matches(sender.m_eventId, m_eventId, m_compareEvType);
}

}  // namespace Pavrel::Pretend
