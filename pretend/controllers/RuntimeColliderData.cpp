/*
 * Builds a collision area as a new child node, sized from one node's rect and placed under
 * another, so both nodes are checked before anything is created.
 */
#include "pretend/controllers/RuntimeColliderData.h"

#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

std::optional<ColliderData> RuntimeColliderData::Generate() const {
    Platform::Node* reference = m_reference.Get();
    Platform::Node* parent = m_parent.Get();
    if (!reference || !parent) {
        Platform::Log::Error("runtime collider " + m_id + " has no " + (reference ? "parent" : "reference") +
                             "; no area is made");
        return std::nullopt;
    }
    Platform::Node& node = parent->CreateChild(m_id);
    Platform::Rect& rect = node.GetRect();
    const Platform::Vec2 centre{0.5f, 0.5f};
    rect.SetAnchorMin(centre);
    rect.SetAnchorMax(centre);
    rect.SetPivot(centre);
    const Platform::Vec2 refSize = reference->GetRect().Size();
    const Platform::Vec2 size = Platform::Scale(refSize, m_sizeMultiplier);
    RectExtensions::SetSize(rect, size);
    // Offset from the parent's centre that lines up the area's edge with that of a reference-sized
    // box centred there: with height 100 and multiplier 0.2, size.y is 20, so Top gives 50 - 10 =
    // 40 and Bottom gives -40.
    float y = 0.0f;
    if (m_anchor == AnchorType::Top)
        y = refSize.y / 2 - size.y / 2;
    else if (m_anchor == AnchorType::Bottom)
        y = size.y / 2 - refSize.y / 2;
    rect.SetAnchoredPosition({0.0f, y});
    return ColliderData(m_id, &node);
}

}  // namespace Pavrel::Pretend
