#pragma once
#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Pavrel::UI {

class CGestureHandler;

// Lets the child drag its node freely; the node comes to the front (last among
// its siblings) when the drag starts. No limits.
class UIDraggable : public Platform::Behaviour {
public:
    UIDraggable();
    ~UIDraggable() override;

    void Awake() override;

    PLATFORM_NO_FIELDS()

private:
    std::unique_ptr<CGestureHandler> m_gestureHandler;
    Platform::Rect* m_rect = nullptr;
};

}  // namespace Pavrel::UI
