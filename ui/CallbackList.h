#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Pavrel::UI {

// A multicast callback list: Invoke calls every registered callback in the order
// of registration. Each entry carries the key of its subscriber (target object
// and method), by which it can be taken out again. Callbacks may add or remove
// entries while the list is being invoked: added ones are called from the next
// invocation on, removed ones are not called any more.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&&) noexcept = default;

    void Add(const void* key, Callback callback) {
        m_entries.push_back(std::make_unique<Entry>(Entry{key, std::move(callback), false}));
    }
    // Takes out every entry of that key.
    void Remove(const void* key) {
        for (auto& e : m_entries)
            if (e->key == key) e->removed = true;
        Compact();
    }
    bool Empty() const {
        return std::none_of(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->removed; });
    }
    void Invoke(Args... args) {
        ++m_invoking;
        // entries are held by pointer, so additions never move a running callback
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count && i < m_entries.size(); ++i) {
            Entry& e = *m_entries[i];
            if (!e.removed) e.callback(args...);
        }
        --m_invoking;
        Compact();
    }

private:
    struct Entry {
        const void* key;
        Callback callback;
        bool removed;
    };
    void Compact() {
        if (m_invoking == 0) std::erase_if(m_entries, [](const auto& e) { return e->removed; });
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_invoking = 0;
};

}  // namespace Pavrel::UI
