/*
 * Keeps one index into an id list, moved by events or set by key, and reads it back as an id.
 */
#include "pretend/events/SelectArrayEv.h"

#include <algorithm>

#include "core/StringExt.h"

namespace Pavrel::Pretend {

bool SelectArrayEv::Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope) {
    for (const SelectableEv& select : m_selectEvs) {
        if (!select.Matches(ev, scope, ignoreScope)) continue;
        const int64_t last = m_ids.empty() ? 0 : int64_t(m_ids.size()) - 1;
        // With three ids, index 2 and delta 1 give 3, clamped back to 2, so stepping stops at the
        // ends. The 64-bit sum keeps a large delta from overflowing.
        m_idx = int32_t(std::clamp<int64_t>(int64_t(m_idx) + select.m_delta, 0, last));
        return true;
    }
    return false;
}

const std::string& SelectArrayEv::GetSelected() const {
    static const std::string none;
    return m_idx >= 0 && size_t(m_idx) < m_ids.size() ? m_ids[size_t(m_idx)] : none;
}

void SelectArrayEv::SetSelected(std::string_view key) {
    for (size_t i = m_ids.size(); i-- > 0;)
        if (StringExt::IsEqual(m_ids[i], key)) {
            m_idx = int32_t(i);
            return;
        }
}

}  // namespace Pavrel::Pretend
