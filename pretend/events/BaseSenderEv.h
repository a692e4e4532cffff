#pragma once
#include <string>

#include "platform/scene/Fields.h"

namespace Pavrel::Pretend {

// What a component broadcasts: who sends and what happened, both free text.
// Subclasses add payload fields; receivers may look for them with dynamic_cast.
struct BaseSenderEv {
    BaseSenderEv() = default;
    explicit BaseSenderEv(std::string eventId) : m_eventId(std::move(eventId)) {}
    BaseSenderEv(std::string senderId, std::string eventId)
        : m_senderId(std::move(senderId)), m_eventId(std::move(eventId)) {}
    BaseSenderEv(const BaseSenderEv&) = default;
    BaseSenderEv& operator=(const BaseSenderEv&) = default;
    virtual ~BaseSenderEv() = default;

    // False exactly when both ids are empty: such a record is never delivered.
    bool IsSendable() const { return !m_senderId.empty() || !m_eventId.empty(); }
    // "Event ID = <event id>, Sender ID = <sender id>", for log lines.
    std::string ToString() const;

    std::string m_senderId;
    std::string m_eventId;
    PLATFORM_FIELDS(BaseSenderEv, m_senderId, m_eventId)
};

}  // namespace Pavrel::Pretend
