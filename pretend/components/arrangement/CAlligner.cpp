/*
 * Works out each slot of the centred row once, in the constructor, and gives it to a CAllignable
 * that does the gliding; Arrange only passes the time on.
 */
#include "pretend/components/arrangement/CAlligner.h"

#include <algorithm>

#include "platform/scene/Rect.h"

namespace Pavrel::Pretend {

CAlligner::CAlligner(std::vector<Platform::Rect*> rects, float time, float spacing) {
    std::sort(rects.begin(), rects.end(), [](const Platform::Rect* a, const Platform::Rect* b) {
        return a->AnchoredPosition().x < b->AnchoredPosition().x;
    });
    // The empty case is split off because size() - 1 would wrap around at zero.
    float width = rects.empty() ? 0.0f : spacing * float(rects.size() - 1);
    for (const Platform::Rect* rect : rects) width += rect->Size().x;
    // Widths 100 and 50 with spacing 10 make 160, so x starts at -80 and the centres land at -30
    // and 55.
    float x = -width / 2.0f;
    m_units.reserve(rects.size());
    for (Platform::Rect* rect : rects) {
        const Platform::Vec2 size = rect->Size();
        m_units.emplace_back(*rect, Platform::Vec2{x + size.x / 2.0f, size.y / 2.0f}, time);
        x += size.x + spacing;
    }
}

void CAlligner::Arrange(float dt) {
    for (CAllignable& unit : m_units) unit.Arrange(dt);
}

}  // namespace Pavrel::Pretend
