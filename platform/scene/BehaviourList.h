#pragma once
#include <cstddef>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Platform {

// One of the engine's lists of behaviours, in the order they joined. Each
// behaviour keeps its index in the list, so that it leaves in constant time: its
// entry reads none until the list is compacted, and walks by index go on safely.
class BehaviourList {
public:
    explicit BehaviourList(Behaviour::EngineList which) : m_which(which) {}
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;

    bool Contains(const Behaviour& b) const { return b.m_slots[m_which] != Behaviour::kNoSlot; }
    // Joins at the end; nothing happens when it is already in.
    void Add(Behaviour& b);
    void Remove(Behaviour& b);
    // Drops the entries of those that left, keeping the order of the rest.
    void Compact();

    size_t Size() const { return m_entries.size(); }
    // none where one has left
    Behaviour* operator[](size_t i) const { return m_entries[i]; }

private:
    std::vector<Behaviour*> m_entries;
    Behaviour::EngineList m_which;
};

}  // namespace Platform
