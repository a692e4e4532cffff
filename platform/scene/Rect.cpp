/*
 * Computes a node's size and its place in parent and world space from anchors, pivot and offsets.
 * Nothing is cached: each query walks up the parents again, so a change to an ancestor shows at
 * once and deep trees cost more. The position and rotation setters turn the wanted result back
 * into the stored local values, using the parents as they stand at the call.
 */
#include "platform/scene/Rect.h"

#include "platform/scene/Node.h"

namespace Platform {

// Copies layout values only; m_node is a reference and stays bound to this rect's own node.
Rect& Rect::operator=(const Rect& o) {
    m_anchoredPosition = o.m_anchoredPosition;
    m_z = o.m_z;
    m_sizeDelta = o.m_sizeDelta;
    m_pivot = o.m_pivot;
    m_anchorMin = o.m_anchorMin;
    m_anchorMax = o.m_anchorMax;
    m_localScale = o.m_localScale;
    m_localEuler = o.m_localEuler;
    return *this;
}

void Rect::SetOffsetMin(Vec2 v) {
    // Moves the lower-left corner while OffsetMax stays put. With width 100, pivot 0.5 and
    // position 0, moving the left from -50 to -30 gives width 80 and position 10, so the right
    // stays at 50.
    const Vec2 delta = v - OffsetMin();
    m_sizeDelta -= delta;
    m_anchoredPosition += Scale(delta, Vec2{1, 1} - m_pivot);
}

void Rect::SetOffsetMax(Vec2 v) {
    const Vec2 delta = v - OffsetMax();
    m_sizeDelta += delta;
    m_anchoredPosition += Scale(delta, m_pivot);
}

Vec2 Rect::Size() const {
    const Node* parent = m_node.Parent();
    const Vec2 parentSize = parent ? parent->GetRect().Size() : Vec2{};
    // With anchors apart, sizeDelta is added to the stretched span: anchors 0 to 1 in a parent 400
    // wide with sizeDelta -20 give 380. A root's size is sizeDelta alone.
    return Scale(m_anchorMax - m_anchorMin, parentSize) + m_sizeDelta;
}

Vec2 Rect::AnchorReference() const {
    const Node* parent = m_node.Parent();
    if (!parent) return {};
    const Rect& pr = parent->GetRect();
    const Vec2 size = pr.Size();
    const Vec2 min = -Scale(size, pr.m_pivot);
    const Vec2 lo = min + Scale(m_anchorMin, size);
    const Vec2 hi = min + Scale(m_anchorMax, size);
    // For a parent 400 wide with pivot 0.5, anchors 0 and 1 lie at -200 and 200; a pivot of 0.25
    // puts the reference at -100.
    return lo + Scale(hi - lo, m_pivot);
}

Vec3 Rect::LocalPosition() const {
    const Vec2 p = AnchorReference() + m_anchoredPosition;
    return {p.x, p.y, m_z};
}

void Rect::SetLocalPosition(Vec3 p) {
    // Set anchors, pivot and parent before this: changing them later moves the reference and the
    // rect with it.
    m_anchoredPosition = p.XY() - AnchorReference();
    m_z = p.z;
}

Affine Rect::LocalToParent() const {
    return Affine::TRS(LocalPosition().XY(), m_localEuler.z, {m_localScale.x, m_localScale.y});
}

Affine Rect::LocalToWorld() const {
    const Affine local = LocalToParent();
    const Node* parent = m_node.Parent();
    return parent ? parent->GetRect().LocalToWorld() * local : local;
}

Vec3 Rect::Position() const {
    const Node* parent = m_node.Parent();
    const Vec2 local = LocalPosition().XY();
    // The parent's matrix is used because this rect's own turn and scale leave its pivot in place.
    const Vec2 world = parent ? parent->GetRect().LocalToWorld().Apply(local) : local;
    return {world.x, world.y, m_z};
}

void Rect::SetPosition(Vec3 p) {
    const Node* parent = m_node.Parent();
    const Vec2 local = parent ? parent->GetRect().WorldToLocal().Apply(p.XY()) : p.XY();
    SetLocalPosition({local.x, local.y, p.z});
}

float Rect::Rotation() const {
    float r = m_localEuler.z;
    // Angles are summed without wrapping, so the result can pass 360.
    for (const Node* n = m_node.Parent(); n; n = n->Parent()) r += n->GetRect().m_localEuler.z;
    return r;
}

void Rect::SetRotation(float degrees) {
    const Node* parent = m_node.Parent();
    m_localEuler.z = degrees - (parent ? parent->GetRect().Rotation() : 0.0f);
}

Vec3 Rect::LossyScale() const {
    Vec3 s = m_localScale;
    for (const Node* n = m_node.Parent(); n; n = n->Parent()) {
        const Vec3 p = n->GetRect().m_localScale;
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

void Rect::WorldCorners(Vec2 out[4]) const {
    const Affine m = LocalToWorld();
    const Vec2 min = LocalMin();
    const Vec2 max = min + Size();
    out[0] = m.Apply(min);
    out[1] = m.Apply({min.x, max.y});
    out[2] = m.Apply(max);
    out[3] = m.Apply({max.x, min.y});
}

bool Rect::ContainsScreenPoint(Vec2 screen) const {
    // A rect scaled to nothing covers no point (its inverse would map every point to its pivot).
    const Affine m = LocalToWorld();
    if (m.a * m.d - m.b * m.c == 0.0f) return false;
    const Vec2 p = m.Inverse().Apply(screen);
    const Vec2 min = LocalMin();
    const Vec2 max = min + Size();
    // Testing in local space handles turned rects; edges count as inside.
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

}  // namespace Platform
