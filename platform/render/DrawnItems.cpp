#include "platform/render/DrawnItems.h"

#include <cstring>

namespace Platform {

Digest& Digest::Add(std::string_view text) {
    Add(uint64_t(text.size()));
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        Add(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, text.data() + i, text.size() - i);
    return Add(tail);
}

void DrawnItems::Show() {
    // both lists keep their room: no allocation once a scene's count is reached
    m_items.swap(m_next);
    m_shown = true;
}

}  // namespace Platform
