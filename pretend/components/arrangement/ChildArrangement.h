#pragma once
#include <optional>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Rect.h"

namespace Pavrel::Pretend {

// Keeps an arrangement of a node's children: rebuilt (nothing moving in that
// tick) whenever the number of children changes, otherwise ticked.
template <class Arrangement>
class ChildArrangement {
public:
    // make(rects) builds the arrangement for the children's rects, in child order.
    template <class Make>
    void Update(Platform::Node& node, float dt, const Make& make) {
        const size_t count = node.ChildCount();
        if (count == m_childCount) {
            if (m_arranger) m_arranger->Arrange(dt);
            return;
        }
        m_childCount = count;
        m_arranger.reset();
        if (count == 0) return;
        std::vector<Platform::Rect*> rects;
        rects.reserve(count);
        for (const auto& child : node.Children()) rects.push_back(&child->GetRect());
        m_arranger.emplace(make(std::move(rects)));
    }

private:
    std::optional<Arrangement> m_arranger;
    size_t m_childCount = 0;
};

}  // namespace Pavrel::Pretend
