#pragma once
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "core/OrderedSet.h"

namespace Pavrel::Generic {

// A typed list of components (held by pointer) that keeps the order in which they
// were added; look-ups by type take the first match in that order.
template <class T>
class CComponentable {
    static_assert(std::is_pointer_v<T>, "components are held by pointer");

public:
    explicit CComponentable(bool allowDuplicate) : m_allowDuplicate(allowDuplicate) {}

    // False, and nothing added, for none and for a repeat when duplicates are not allowed.
    bool AddComponent(T comp) {
        if (!comp) return false;
        if (!m_allowDuplicate && std::find(Components.begin(), Components.end(), comp) != Components.end())
            return false;
        Components.push_back(comp);
        return true;
    }
    template <class Range>
    void AddComponents(const Range& comps) {
        for (T comp : comps) AddComponent(comp);
    }
    void AddComponents(std::initializer_list<T> comps) { AddComponents<std::initializer_list<T>>(comps); }

    // Removes the first occurrence.
    bool RemoveComponent(T comp) {
        auto it = std::find(Components.begin(), Components.end(), comp);
        if (it == Components.end()) return false;
        Components.erase(it);
        return true;
    }

    template <class U>
    U* GetComponent() const {
        for (T comp : Components)
            if (U* u = dynamic_cast<U*>(comp)) return u;
        return nullptr;
    }
    template <class U>
    OrderedSet<U*> GetComponents() const {
        OrderedSet<U*> found;
        for (T comp : Components)
            if (U* u = dynamic_cast<U*>(comp)) found.Add(u);
        return found;
    }

    // in the order added
    std::vector<T> Components;

private:
    bool m_allowDuplicate;
};

}  // namespace Pavrel::Generic
