#pragma once
#include "platform/input/Pointer.h"

namespace Pavrel::EventTriggerExt {

// Subscribes `callback` to one kind of pointer event on the relay. `key` identifies
// the callback (its target object and method): a key that is already subscribed
// is taken out and added again at the end, so it stays subscribed once. A key must
// stand for one callback of one kind.
void AddEventTriggerListener(Platform::PointerRelay& trigger, Platform::PointerKind eventType,
                             const void* key, Platform::PointerRelay::Handler callback);

}  // namespace Pavrel::EventTriggerExt
