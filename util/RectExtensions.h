#pragma once
#include <span>

#include "platform/scene/Parts.h"
#include "platform/scene/Rect.h"
#include "platform/support/Math.h"
#include "util/Box.h"

namespace Pavrel::RectExtensions {

using Platform::Vec2;
using Platform::Vec3;

// ---- anchored position ----
inline Vec2 Pos(const Platform::Rect& rt) { return rt.AnchoredPosition(); }
inline float X(const Platform::Rect& rt) { return rt.AnchoredPosition().x; }
inline float Y(const Platform::Rect& rt) { return rt.AnchoredPosition().y; }
inline void SetPos(Platform::Rect& rt, Vec2 pos) { rt.SetAnchoredPosition(pos); }
// Elements 0 and 1.
void SetPos(Platform::Rect& rt, std::span<const float> pos);
void SetX(Platform::Rect& rt, float x);
void SetY(Platform::Rect& rt, float y);
inline void AddPos(Platform::Rect& rt, Vec2 offset) {
    rt.SetAnchoredPosition(rt.AnchoredPosition() + offset);
}
void AddPosX(Platform::Rect& rt, float delta);
void AddPosY(Platform::Rect& rt, float delta);
// Per axis: below min gives min, above max gives max.
void Clamp(Platform::Rect& rt, Vec2 min, Vec2 max);

// ---- scale ----
inline Vec2 Scale(const Platform::Rect& rt) { return rt.LocalScale().XY(); }
// Local scale <- (x, y, 0); nothing is set when either value is NaN.
void SetScale(Platform::Rect& rt, Vec2 scale);
void SetScale(Platform::Rect& rt, std::span<const float> scale);
inline void SetDefaultScale(Platform::Rect& trans) { SetScale(trans, Vec2{1, 1}); }

// ---- size ----
inline float Width(const Platform::Rect& trans) { return trans.Size().x; }
inline float Height(const Platform::Rect& trans) { return trans.Size().y; }
// With shouldRound, each side to two decimals (MathExtensions::Round).
Vec2 Size(const Platform::Rect& trans, bool shouldRound = false);
// Resizes about the pivot: the pivot point stays where it is.
void SetSize(Platform::Rect& trans, Vec2 newSize);
// Unless ignorePos, anchored position <- the box's centre; then its size.
void SetSize(Platform::Rect& rt, const Box& rect, bool ignorePos);
void SetWidth(Platform::Rect& trans, float newSize);
void SetHeight(Platform::Rect& trans, float newSize);
void DivideSize(Platform::Rect& trans, float divider);
void MultiplySize(Platform::Rect& trans, float multiplier);
// Shrinks, keeping the aspect, so that the larger side is at most maxSize.
void SetMaxSize(Platform::Rect& trans, float maxSize);

// ---- rotation ----
// World angle about the viewer axis, 0 <= a < 360, to the nearest whole degree
// (halves to even).
float Rotation(const Platform::Rect& rt);
// World rotation <- angle about the viewer axis only.
void SetRotation(Platform::Rect& rt, float angle);
void SetRotation(Platform::Rect& rt, Vec3 eulerAngles);
void SetRotation(Platform::Rect& rt, std::span<const float> vals);

// ---- boxes ----
Box Rect(const Platform::Rect& rt1);
Box RectWorldPos(const Platform::Rect& rt);
Box RectAgainstRoot(const Platform::Rect& rt);
// `other` must be an ancestor of rt.
Box RectAgainstOther(const Platform::Rect& rt, const Platform::Rect& other);
Box RectWithOffset(const Platform::Rect& rt, const Platform::Rect& offset);
// Sum of the anchored positions of rt's ancestors below the root.
Vec2 OffsetToRoot(const Platform::Rect& rt);
bool Intersects(const Platform::Rect& rt1, const Platform::Rect& rt2);
// As above with rt1's box centred on `offset`.
bool Intersects(const Platform::Rect& rt1, const Platform::Rect& rt2, Vec2 offset);

// ---- screen and root ----
// The screen point relative to the screen centre, in the units of the root rect.
Vec2 ScreenToAnchoredPos(const Platform::Rect& canvasRt, Vec2 screenPos);
void SetFromScreenPos(Platform::Rect& rt, const Platform::Rect& canvasRt, Vec2 screenPos);
// Screen pixels to canvas units (divided by the root's local scale).
Vec2 GetScaledPos(const Platform::Rect& rt, Vec2 screenPos);
// Moves rt by a screen delta.
void SetScaledPos(Platform::Rect& rt, Vec2 screenPos);
// Half the screen in canvas units, for a root that fills the screen.
Vec2 CenterRootPoint(const Platform::Rect& rt);
bool IsOutOfHeight(const Platform::Rect& rt, Vec2 offsetPos);
bool IsOutOfWidth(const Platform::Rect& rt);
// (+1 when rt's anchored x is greater than other's, else -1; the same for y).
Vec2 PivotAgainstOther(const Platform::Rect& rt, const Platform::Rect& other);
// m = +-1 places the rect flush against the right / left (top / bottom) screen edge.
Vec2 AnchoredPosFromRoot(const Platform::Rect& rt, Vec2 anchorMultiplier, Vec2 offset);
Vec2 AnchorFromSize(const Platform::Rect& rt, Vec2 anchor);
// The screen scaler on the root node; with shouldFindInChildren and none there,
// the first one among the root's descendants. None when there is none.
Platform::ScreenScaler* GetRootScaler(const Platform::Rect& rt, bool shouldFindInChildren);
Platform::Rect* GetRootScalerRect(const Platform::Rect& rt, bool shouldFindInChildren);

}  // namespace Pavrel::RectExtensions
