#pragma once
#include "platform/support/Math.h"

namespace Platform {

class Node;

// A node's layout rectangle. Positions are in the parent's space; the parent's
// rect and the anchors give the reference the anchored position is measured from.
class Rect {
public:
    explicit Rect(Node& node) : m_node(node) {}
    Rect(const Rect&) = delete;
    Rect& operator=(const Rect& o);

    Node& GetNode() const { return m_node; }

    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 p) { m_anchoredPosition = p; }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 s) { m_sizeDelta = s; }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 p) { m_pivot = p; }
    Vec2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vec2 a) { m_anchorMin = a; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vec2 a) { m_anchorMax = a; }
    Vec2 OffsetMin() const { return m_anchoredPosition - Scale(m_sizeDelta, m_pivot); }
    Vec2 OffsetMax() const { return m_anchoredPosition + Scale(m_sizeDelta, Vec2{1, 1} - m_pivot); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }
    // Degrees about each axis; drawing turns by z.
    Vec3 LocalEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e) { m_localEuler = e; }

    // The rect's own size and lower-left corner, in its local space (pivot at 0).
    Vec2 Size() const;
    Vec2 LocalMin() const { return -Scale(Size(), m_pivot); }

    // The pivot's position in the parent's space.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);

    // World space is screen pixels, origin bottom left, y up.
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LossyScale() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Affine LocalToParent() const;

    // The four corners in world space: bottom left, top left, top right, bottom right.
    void WorldCorners(Vec2 out[4]) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    Vec2 ScreenToLocal(Vec2 screen) const { return WorldToLocal().Apply(screen); }

private:
    Vec2 AnchorReference() const;

    Node& m_node;
    Vec2 m_anchoredPosition{};
    float m_z = 0.0f;
    Vec2 m_sizeDelta{100, 100};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec3 m_localScale{1, 1, 1};
    Vec3 m_localEuler{};
};

}  // namespace Platform
