/*
 * Turns a list of rects into movers whose end positions add up along one axis. Sizes are read in
 * Rebuild only, so a rect resized later shifts no slot until the next Rebuild.
 */
#include "pretend/components/arrangement/CStacker.h"

#include "platform/scene/Rect.h"

namespace Pavrel::Pretend {

CStacker::CStacker(const std::vector<Platform::Rect*>& rects, Platform::Vec2 startPos, int32_t axis,
                   int32_t direction, float spacing, float time) {
    Rebuild(rects, startPos, axis, direction, spacing, time);
}

void CStacker::Rebuild(const std::vector<Platform::Rect*>& rects, Platform::Vec2 startPos, int32_t axis,
                       int32_t direction, float spacing, float time) {
    m_units.clear();
    m_units.reserve(rects.size());
    Platform::Vec2 p = startPos;
    for (Platform::Rect* rect : rects) {
        // With axis 0, direction 1, spacing 5, a start x of 0 and widths 100 and 40, the slots are
        // 0 and 105.
        m_units.emplace_back(*rect, p, time);
        if (axis == 0)
            p.x += rect->Size().x * float(direction) + spacing;
        else
            p.y += rect->Size().y * float(direction) + spacing;
    }
}

void CStacker::Arrange(float dt) {
    for (CAllignable& unit : m_units) unit.Arrange(dt);
}

}  // namespace Pavrel::Pretend
