/*
 * Adds, blanks out and repacks entries, updating the entry and the slot number stored in the
 * behaviour together so that they agree.
 */
#include "platform/scene/BehaviourList.h"

namespace Platform {

void BehaviourList::Add(Behaviour& b) {
    if (Contains(b)) return;
    b.m_slots[m_which] = uint32_t(m_entries.size());
    m_entries.push_back(&b);
}

void BehaviourList::Remove(Behaviour& b) {
    uint32_t& slot = b.m_slots[m_which];
    if (slot == Behaviour::kNoSlot) return;
    m_entries[slot] = nullptr;
    slot = Behaviour::kNoSlot;
}

void BehaviourList::Compact() {
    size_t kept = 0;
    for (Behaviour* b : m_entries)
        if (b) {
            // Entries A, none, C leave C with slot 1.
            b->m_slots[m_which] = uint32_t(kept);
            m_entries[kept++] = b;
        }
    m_entries.resize(kept);
}

}  // namespace Platform
