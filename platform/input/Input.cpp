/*
 * Hands queued input to a frame: BeginFrame turns queued keys into what GetKeyDown answers and
 * routes queued pointers.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>

#include "platform/Engine.h"

namespace Platform {

bool Input::GetKeyDown(Key key) const {
    return std::find(m_keysDown.begin(), m_keysDown.end(), key) != m_keysDown.end();
}

void Input::BeginFrame(Engine& engine) {
    m_keysDown.swap(m_keys);
    m_keys.clear();
    // Swapped out first, so a pointer pushed during routing waits for the next frame.
    m_routing.swap(m_pointers);
    m_pointers.clear();
    if (m_routing.empty()) return;
    m_router.SetScreen(engine.ScreenSize());
    const std::array<const Scene*, 2> scenes{&engine.ActiveScene(), &engine.PersistentScene()};
    for (const RawPointer& p : m_routing) m_router.Route(p, scenes);
    m_routing.clear();
}

}  // namespace Platform
