#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/support/Math.h"

namespace Platform {

enum class PointerKind : uint8_t { Down, Up, Click, BeginDrag, Drag, EndDrag };

constexpr uint8_t PointerMask(PointerKind k) { return uint8_t(1u << unsigned(k)); }
constexpr uint8_t kAllPointerKinds = 0x3f;

// Screen positions in pixels, origin at the bottom left, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

// The per-node relay: listeners subscribe for some kinds; routing delivers each
// event to the nearest node (from the hit node upwards) whose relay listens for it.
class PointerRelay {
public:
    using Handler = std::function<void(PointerKind, const PointerEvent&)>;

    void Add(const void* owner, uint8_t kinds, Handler handler) {
        Compact();
        m_entries.push_back(std::make_unique<Entry>(Entry{owner, kinds, std::move(handler)}));
    }
    void Remove(const void* owner) {
        for (auto& e : m_entries)
            if (e->owner == owner) e->kinds = 0;
        Compact();
    }
    bool ListensFor(PointerKind kind) const {
        for (const auto& e : m_entries)
            if (e->kinds & PointerMask(kind)) return true;
        return false;
    }
    void Dispatch(PointerKind kind, const PointerEvent& ev) const {
        // A handler may add or remove entries: walk a stable count; entries live on
        // the heap and removal only silences them here, so a running handler is
        // never moved or freed.
        ++m_dispatching;
        const size_t n = m_entries.size();
        for (size_t i = 0; i < n && i < m_entries.size(); ++i)
            if (m_entries[i]->kinds & PointerMask(kind)) m_entries[i]->handler(kind, ev);
        --m_dispatching;
    }

private:
    struct Entry {
        const void* owner;
        uint8_t kinds;
        Handler handler;
    };
    // Frees removed entries, unless a dispatch is running.
    void Compact() {
        if (m_dispatching == 0) std::erase_if(m_entries, [](const auto& e) { return e->kinds == 0; });
    }
    std::vector<std::unique_ptr<Entry>> m_entries;
    mutable int m_dispatching = 0;
};

}  // namespace Platform
