// The input room: pointers, their routing to nodes, scripted input and the window's events.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/PointerRouter.h"
#include "platform/support/Math.h"

namespace Platform {

class Engine;

// Keys the game reacts to; letters are their lower-case character.
enum class Key : int32_t { Escape = 27, Space = 32, Back = 1000, F3 = 1003 };
constexpr Key KeyOf(char letter) { return Key(int32_t(letter)); }

// A pointer as the window or a script reports it, in screen pixels (origin
// bottom left, y up). `Cancel` ends a press without a click: the window lost the
// pointer (its focus, or the layout under it changed).
struct RawPointer {
    enum class Type : uint8_t { Down, Move, Up, Cancel } type;
    int pointerId = 0;
    Vec2 position;
};

// Input queued between frames and handed out at the start of the next one.
class Input {
public:
    void PushPointer(RawPointer pointer) { m_pointers.push_back(pointer); }
    void PushKey(Key key) { m_keys.push_back(key); }

    // Whether the key went down since the previous frame.
    bool GetKeyDown(Key key) const;

    // Frame start: routes the queued pointers through the live scenes and makes
    // the queued keys this frame's key-downs.
    void BeginFrame(Engine& engine);

private:
    std::vector<RawPointer> m_pointers;
    std::vector<RawPointer> m_routing;
    std::vector<Key> m_keys;
    std::vector<Key> m_keysDown;
    PointerRouter m_router;
};

}  // namespace Platform
