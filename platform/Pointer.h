#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"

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
        m_entries.push_back({owner, kinds, std::move(handler)});
    }
    void Remove(const void* owner) {
        std::erase_if(m_entries, [owner](const Entry& e) { return e.owner == owner; });
    }
    bool ListensFor(PointerKind kind) const {
        for (const Entry& e : m_entries)
            if (e.kinds & PointerMask(kind)) return true;
        return false;
    }
    void Dispatch(PointerKind kind, const PointerEvent& ev) const {
        // A handler may subscribe others; walk a stable count.
        const size_t n = m_entries.size();
        for (size_t i = 0; i < n && i < m_entries.size(); ++i)
            if (m_entries[i].kinds & PointerMask(kind)) m_entries[i].handler(kind, ev);
    }

private:
    struct Entry {
        const void* owner;
        uint8_t kinds;
        Handler handler;
    };
    std::vector<Entry> m_entries;
};

}  // namespace Platform
