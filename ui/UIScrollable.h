#pragma once
#include <memory>
#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "util/Waypoint.h"

namespace Pavrel::UI {

class CGestureHandler;
struct SwipeEventData;

// Lets the child scroll a wide strip sideways by hand. The range comes from a
// reference rect's width against the screen's and is computed again whenever
// the screen width changes, moving the strip back to its left end. The strip
// stops as soon as the finger lifts.
class UIScrollable : public Platform::Behaviour {
public:
    UIScrollable();
    ~UIScrollable() override;

    void Start() override;
    void Update(float dt) override;

    // the strip's anchored x may range from -Right() to Left()
    float Left() const { return m_left; }
    float Right() const { return m_right; }

    // the content whose width, against the screen's, sets the scroll range
    Platform::Ref<Platform::Node> m_reference;
    PLATFORM_FIELDS(UIScrollable, m_reference)

private:
    void OnStartSwipe(const SwipeEventData& ev);
    void OnSwiping(const SwipeEventData& ev);
    void UpdateLimit();

    Platform::Rect* m_rect = nullptr;
    Platform::Rect* m_rootTransform = nullptr;
    std::unique_ptr<CGestureHandler> m_swipeHandler;
    float m_rootWidth = 0.0f;
    float m_left = 0.0f;
    float m_right = 0.0f;
    std::optional<Waypoint> m_inertiaPoint;
    Platform::Vec2 m_delta{};
};

}  // namespace Pavrel::UI
