#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// A selection over authored ids, stepped by selectable records.
struct SelectArrayEv {
    // The first selectable record that matches steps m_idx by its delta, clamped
    // to the indices of m_ids. False when none matches.
    bool Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope);
    // m_ids[m_idx]; empty when there are no ids.
    const std::string& GetSelected() const;
    // m_idx <- the last position whose id equals `key` (letter case ignored);
    // unchanged when none does.
    void SetSelected(std::string_view key);

    std::vector<SelectableEv> m_selectEvs;
    std::vector<std::string> m_ids;
    // run time
    int32_t m_idx = 0;
    PLATFORM_FIELDS(SelectArrayEv, m_selectEvs, m_ids, m_idx)
};

}  // namespace Pavrel::Pretend
