#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Pavrel {

// A set that enumerates in insertion order. Sets here hold a handful of entries,
// so a vector with a linear search beats any hashed or tree container.
template <class T>
class OrderedSet {
public:
    // False (and nothing added) when an equal entry is already there.
    bool Add(const T& value) {
        if (Contains(value)) return false;
        m_items.push_back(value);
        return true;
    }
    bool Remove(const T& value) {
        auto it = std::find(m_items.begin(), m_items.end(), value);
        if (it == m_items.end()) return false;
        m_items.erase(it);
        return true;
    }
    bool Contains(const T& value) const {
        return std::find(m_items.begin(), m_items.end(), value) != m_items.end();
    }
    void Clear() { m_items.clear(); }

    size_t Size() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    const T& operator[](size_t i) const { return m_items[i]; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};

}  // namespace Pavrel
