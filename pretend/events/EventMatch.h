#pragma once
#include <iterator>
#include <string_view>
#include <type_traits>

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"

namespace Pavrel::Pretend {

// The first authored receiver record that matches the arriving event, in
// authored order; none when none does.
template <class Records>
auto* FirstMatching(Records& records, const BaseSenderEv& ev, EventScope scope) {
    using Record = std::remove_reference_t<decltype(*std::begin(records))>;
    for (Record& record : records)
        if (record.Matches(ev, scope, false)) return &record;
    return static_cast<Record*>(nullptr);
}

// What follows the matching record's pattern in the arriving event id: the id
// with as many leading characters removed as the pattern has ("sprite_" and
// "sprite_12" give "12"); empty when the id is no longer than the pattern.
inline std::string_view EventIdTail(const BaseSenderEv& ev, const BaseReceiverEv& record) {
    const std::string_view id = ev.m_eventId;
    return record.m_eventId.size() < id.size() ? id.substr(record.m_eventId.size()) : std::string_view{};
}

}  // namespace Pavrel::Pretend
