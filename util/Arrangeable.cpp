/*
 * Keeps a row of units in slot order while one of them is dragged. A trade in OnArrangeStart
 * changes slot numbers and flags the neighbour, and UpdateArrangeable then glides the flagged
 * units to positions that GetToPos works out from the widths. The units are held by plain pointer,
 * so they must outlive the row.
 */
#include "util/Arrangeable.h"

#include <algorithm>

#include "platform/scene/Rect.h"
#include "util/MathExtensions.h"

namespace Pavrel::Generic {

CArrangeable::CArrangeable(std::vector<IArrangeable*> units) : m_arrangeUnits(std::move(units)) {
    if (m_arrangeUnits.empty()) return;
    const Platform::Rect& first = m_arrangeUnits.front()->ArrangeTransform();
    // The row's left edge, for centred rects; it is fixed here, so the units must be passed in
    // slot order.
    m_anchorPos = first.AnchoredPosition() - Platform::Vec2{first.Size().x / 2, 0};
}

// Sums the widths before idx and adds half of its own: with widths 100 and 60 and the edge at 0,
// slot 1 is at 130.
Platform::Vec2 CArrangeable::GetToPos(int idx) const {
    float x = m_anchorPos.x;
    for (int i = 0; i < idx && size_t(i) < m_arrangeUnits.size(); ++i)
        x += m_arrangeUnits[size_t(i)]->ArrangeTransform().Size().x;
    if (size_t(idx) < m_arrangeUnits.size())
        x += m_arrangeUnits[size_t(idx)]->ArrangeTransform().Size().x / 2;
    return {x, m_anchorPos.y};
}

IArrangeable* CArrangeable::AtSlot(int slot) const {
    for (IArrangeable* u : m_arrangeUnits)
        if (u->GetArrangeIndex() == slot) return u;
    return nullptr;
}

void CArrangeable::UpdateArrangeable(float dt) {
    for (IArrangeable* u : m_arrangeUnits) {
        if (!u->GetIsArranging()) continue;
        u->SetDeltaArrange(u->GetDeltaArrange() + 2.0f * dt);
        if (u->GetDeltaArrange() < 1.0f) {
            Platform::Rect& rt = u->ArrangeTransform();
            const Platform::Vec2 p = rt.AnchoredPosition();
            const Platform::Vec2 slot = GetToPos(u->GetArrangeIndex());
            // The fraction applies to the distance still left, since p is read afresh each frame:
            // at progress 0.4 the unit covers 40% of the remaining gap.
            rt.SetAnchoredPosition(p + (slot - p) * MathExtensions::Clamp(u->GetDeltaArrange(), 0.0f, 1.0f));
        } else {
            u->SetIsArranging(false);
            u->SetDeltaArrange(0.0f);
        }
    }
}

void CArrangeable::OnArrangeStart(IArrangeable& unit) {
    const int i = unit.GetArrangeIndex();
    const int count = int(m_arrangeUnits.size());
    for (int c : {i - 1, i + 1}) {
        if (c < 0 || c >= count) continue;
        IArrangeable* neighbour = AtSlot(c);
        // A neighbour still gliding is passed over, so it cannot trade again midway.
        if (!neighbour || neighbour->GetIsArranging()) continue;
        const float u = unit.ArrangeTransform().AnchoredPosition().x;
        const float v = neighbour->ArrangeTransform().AnchoredPosition().x;
        // A unit in slot 1 at x 140 has passed slot 2's unit at x 130, so they trade; equal
        // positions do not.
        if ((u > v && i < c) || (u < v && c < i)) {
            const int theirs = neighbour->GetArrangeIndex();
            neighbour->SetArrangeIndex(unit.GetArrangeIndex());
            unit.SetArrangeIndex(theirs);
            neighbour->SetIsArranging(true);
        }
    }
    // GetToPos reads widths by list position, so the list must follow the new slots.
    std::stable_sort(m_arrangeUnits.begin(), m_arrangeUnits.end(),
                     [](const IArrangeable* a, const IArrangeable* b) {
                         return a->GetArrangeIndex() < b->GetArrangeIndex();
                     });
}

}  // namespace Pavrel::Generic
