#include "util/RectExtensions.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "util/MathExtensions.h"
#include "util/RectExt.h"
#include "util/Vector2Ext.h"

namespace Pavrel::RectExtensions {
namespace {
using Platform::Node;

const Node& RootOf(const Platform::Rect& rt) {
    const Node* n = &rt.GetNode();
    while (n->Parent()) n = n->Parent();
    return *n;
}

// Depth first, testing each child before its subtree. The starting node is not tested, which is
// why ScalerNode looks at the root first.
Node* FindScaler(const Node& node) {
    for (const auto& c : node.Children()) {
        if (c->scaler) return c.get();
        if (Node* found = FindScaler(*c)) return found;
    }
    return nullptr;
}

Node* ScalerNode(const Platform::Rect& rt, bool shouldFindInChildren) {
    // The cast lets a caller holding a const rect get a scaler or rect it can change.
    Node& root = const_cast<Node&>(RootOf(rt));
    if (root.scaler) return &root;
    return shouldFindInChildren ? FindScaler(root) : nullptr;
}

Box BoxAt(Vec2 centre, Vec2 size) { return {centre.x, centre.y, size.x, size.y}; }
}  // namespace

void SetPos(Platform::Rect& rt, std::span<const float> pos) {
    if (pos.size() >= 2) rt.SetAnchoredPosition({pos[0], pos[1]});
}

void SetX(Platform::Rect& rt, float x) { rt.SetAnchoredPosition({x, rt.AnchoredPosition().y}); }

void SetY(Platform::Rect& rt, float y) { rt.SetAnchoredPosition({rt.AnchoredPosition().x, y}); }

void AddPosX(Platform::Rect& rt, float delta) { AddPos(rt, {delta, 0}); }

void AddPosY(Platform::Rect& rt, float delta) { AddPos(rt, {0, delta}); }

void Clamp(Platform::Rect& rt, Vec2 min, Vec2 max) {
    rt.SetAnchoredPosition(Vector2Ext::ClampVec2(rt.AnchoredPosition(), min, max));
}

void SetScale(Platform::Rect& rt, Vec2 scale) {
    if (std::isnan(scale.x) || std::isnan(scale.y)) return;
    rt.SetLocalScale({scale.x, scale.y, 0.0f});
}

void SetScale(Platform::Rect& rt, std::span<const float> scale) {
    if (scale.size() >= 2) SetScale(rt, Vec2{scale[0], scale[1]});
}

Vec2 Size(const Platform::Rect& trans, bool shouldRound) {
    const Vec2 s = trans.Size();
    return shouldRound ? Vec2{MathExtensions::Round(s.x), MathExtensions::Round(s.y)} : s;
}

void SetSize(Platform::Rect& trans, Vec2 newSize) {
    // The growth is split by the pivot. Going from width 100 to 140 with pivot x 0.25 moves the
    // left offset by -10 and the right one by +30, so the point a quarter of the way across stays
    // put.
    const Vec2 delta = newSize - trans.Size();
    const Vec2 pivot = trans.Pivot();
    trans.SetOffsetMin(trans.OffsetMin() - Platform::Scale(delta, pivot));
    trans.SetOffsetMax(trans.OffsetMax() + Platform::Scale(delta, Vec2{1, 1} - pivot));
}

void SetSize(Platform::Rect& rt, const Box& rect, bool ignorePos) {
    if (!ignorePos) rt.SetAnchoredPosition({rect.x, rect.y});
    SetSize(rt, Vec2{rect.width, rect.height});
}

void SetWidth(Platform::Rect& trans, float newSize) { SetSize(trans, Vec2{newSize, trans.Size().y}); }

void SetHeight(Platform::Rect& trans, float newSize) { SetSize(trans, Vec2{trans.Size().x, newSize}); }

void DivideSize(Platform::Rect& trans, float divider) { SetSize(trans, trans.Size() / divider); }

void MultiplySize(Platform::Rect& trans, float multiplier) { SetSize(trans, trans.Size() * multiplier); }

void SetMaxSize(Platform::Rect& trans, float maxSize) {
    const Vec2 s = trans.Size();
    const float m = std::fmax(s.x, s.y);
    // Scales both sides by maxSize / m: 200 x 100 with maxSize 50 becomes 50 x 25. For a maxSize
    // of 0 or more the test also implies m > 0, so an empty rect is never divided by zero.
    if (maxSize < m) SetSize(trans, s * maxSize / m);
}

float Rotation(const Platform::Rect& rt) {
    float a = std::fmod(rt.Rotation(), 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here. Rounding can reach 360 again, as with 359.7,
    // and the last line brings that back to 0.
    if (a < 0.0f) a += 360.0f;
    a = std::nearbyint(a);
    return a >= 360.0f ? a - 360.0f : a;
}

void SetRotation(Platform::Rect& rt, float angle) {
    // Clears tilts left on the other axes. It has to come first, or it would wipe out the angle
    // set next.
    rt.SetLocalEulerAngles({});
    rt.SetRotation(angle);
}

void SetRotation(Platform::Rect& rt, Vec3 eulerAngles) {
    rt.SetRotation(eulerAngles.z);
    // Reads back the local z that the world rotation has just produced, so that writing x and y
    // does not disturb it.
    rt.SetLocalEulerAngles({eulerAngles.x, eulerAngles.y, rt.LocalEulerAngles().z});
}

void SetRotation(Platform::Rect& rt, std::span<const float> vals) {
    if (!vals.empty()) SetRotation(rt, vals[0]);
}

Box Rect(const Platform::Rect& rt1) { return BoxAt(rt1.AnchoredPosition(), rt1.Size()); }

Box RectWorldPos(const Platform::Rect& rt) { return BoxAt(rt.Position().XY(), rt.Size()); }

Box RectAgainstRoot(const Platform::Rect& rt) {
    return BoxAt(rt.AnchoredPosition() + OffsetToRoot(rt), rt.Size());
}

Box RectAgainstOther(const Platform::Rect& rt, const Platform::Rect& other) {
    Vec2 p = rt.AnchoredPosition();
    for (const Node* n = rt.GetNode().Parent(); n && n != &other.GetNode(); n = n->Parent())
        p += n->GetRect().AnchoredPosition();
    return BoxAt(p, rt.Size());
}

Box RectWithOffset(const Platform::Rect& rt, const Platform::Rect& offset) {
    // Without this case a rect used as its own offset would have its position added twice.
    if (&rt == &offset) return Rect(rt);
    return BoxAt(offset.AnchoredPosition() + rt.AnchoredPosition(), rt.Size());
}

Vec2 OffsetToRoot(const Platform::Rect& rt) {
    Vec2 sum{};
    // Neither rt's own position nor the root's is included, so callers add rt's themselves. For
    // the root or a direct child of it the sum is zero.
    for (const Node* n = rt.GetNode().Parent(); n && n->Parent(); n = n->Parent())
        sum += n->GetRect().AnchoredPosition();
    return sum;
}

bool Intersects(const Platform::Rect& rt1, const Platform::Rect& rt2) {
    return RectExt::Intersects(Rect(rt1), Rect(rt2));
}

bool Intersects(const Platform::Rect& rt1, const Platform::Rect& rt2, Vec2 offset) {
    Box moved = Rect(rt1);
    moved.x = offset.x;
    moved.y = offset.y;
    return RectExt::Intersects(moved, Rect(rt2));
}

Vec2 ScreenToAnchoredPos(const Platform::Rect& canvasRt, Vec2 screenPos) {
    if (!Platform::Engine::HasCurrent()) {
        Platform::Log::Error("screen points need a running engine");
        return {};
    }
    const Vec2 screen = Platform::Engine::Current().ScreenSize();
    // On a 1920 x 1080 screen with a 960 x 540 canvas, the point (1440, 540) is (0.75, 0.5) of the
    // screen and gives (240, 0).
    const Vec2 v{screenPos.x / screen.x, screenPos.y / screen.y};
    const Vec2 s = canvasRt.SizeDelta();
    return {v.x * s.x - s.x / 2, v.y * s.y - s.y / 2};
}

void SetFromScreenPos(Platform::Rect& rt, const Platform::Rect& canvasRt, Vec2 screenPos) {
    rt.SetAnchoredPosition(ScreenToAnchoredPos(canvasRt, screenPos));
}

Vec2 GetScaledPos(const Platform::Rect& rt, Vec2 screenPos) {
    // Only the scale is removed, with no shift to the screen centre, so the result also suits the
    // deltas of SetScaledPos.
    const Vec3 s = RootOf(rt).GetRect().LocalScale();
    return {screenPos.x / s.x, screenPos.y / s.y};
}

void SetScaledPos(Platform::Rect& rt, Vec2 screenPos) { AddPos(rt, GetScaledPos(rt, screenPos)); }

Vec2 CenterRootPoint(const Platform::Rect& rt) {
    const Platform::Rect& root = RootOf(rt).GetRect();
    const Vec3 s = root.LocalScale();
    const Vec2 p = root.AnchoredPosition();
    return {p.x / s.x, p.y / s.y};
}

bool IsOutOfHeight(const Platform::Rect& rt, Vec2 offsetPos) {
    const Vec2 c = CenterRootPoint(rt);
    const float h = Height(rt);
    // Amounts to c.y < h / 2 + |y|. With c.y 540 and height 100, y 490 just touches the edge and
    // counts as inside, while 500 is out.
    return c.y + h / 2 < h + std::fabs(offsetPos.y + rt.AnchoredPosition().y);
}

bool IsOutOfWidth(const Platform::Rect& rt) {
    const Vec2 c = CenterRootPoint(rt);
    const float w = Width(rt);
    // Adds the ancestors' offsets itself, whereas IsOutOfHeight relies on the caller to pass them
    // in offsetPos.
    return c.x + w / 2 < w + std::fabs(OffsetToRoot(rt).x + rt.AnchoredPosition().x);
}

Vec2 PivotAgainstOther(const Platform::Rect& rt, const Platform::Rect& other) {
    const Vec2 a = rt.AnchoredPosition(), b = other.AnchoredPosition();
    return {a.x > b.x ? 1.0f : -1.0f, a.y > b.y ? 1.0f : -1.0f};
}

Vec2 AnchoredPosFromRoot(const Platform::Rect& rt, Vec2 anchorMultiplier, Vec2 offset) {
    const Vec2 c = CenterRootPoint(rt), m = anchorMultiplier, s = rt.Size();
    // With c.x 960, width 200, m.x 1 and no offset, x is 960 - 100 = 860, which puts the right
    // edge at 960.
    return {offset.x + m.x * c.x - m.x * s.x / 2, offset.y + m.y * c.y - m.y * s.y / 2};
}

Vec2 AnchorFromSize(const Platform::Rect& rt, Vec2 anchor) { return Platform::Scale(anchor, rt.Size()); }

Platform::ScreenScaler* GetRootScaler(const Platform::Rect& rt, bool shouldFindInChildren) {
    Node* n = ScalerNode(rt, shouldFindInChildren);
    return n ? &*n->scaler : nullptr;
}

Platform::Rect* GetRootScalerRect(const Platform::Rect& rt, bool shouldFindInChildren) {
    // Uses the same lookup as GetRootScaler, so equal arguments lead both to the same node.
    Node* n = ScalerNode(rt, shouldFindInChildren);
    return n ? &n->GetRect() : nullptr;
}

}  // namespace Pavrel::RectExtensions
