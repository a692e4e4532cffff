#pragma once
#include "platform/support/Math.h"
#include "ui/CallbackList.h"
#include "ui/SwipeEventData.h"

// The seven listener types of the gesture handler.
namespace Pavrel::UI {

// pos: the pointer's screen position at a click that is not part of a swipe
using OnTap = CallbackList<Platform::Vec2>;
// the engine began a drag on the node
using OnStartSwipe = CallbackList<const SwipeEventData&>;
// a drag event farther than the swipe threshold from where the drag began
using OnSwiping = CallbackList<const SwipeEventData&>;
// the engine ended the drag
using OnEndSwipe = CallbackList<const SwipeEventData&>;
// pos: the pointer went down on the node
using OnStartPress = CallbackList<Platform::Vec2>;
// dt: seconds of a handler tick while the pointer is down
using OnPressing = CallbackList<float>;
// totalPressTime: seconds the pointer was down
using OnEndPress = CallbackList<float>;

}  // namespace Pavrel::UI
