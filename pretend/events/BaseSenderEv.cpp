/*
 * Formats both ids for logging; an empty id leaves a blank.
 */
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

std::string BaseSenderEv::ToString() const {
    return "Event ID = " + m_eventId + ", Sender ID = " + m_senderId;
}

}  // namespace Pavrel::Pretend
