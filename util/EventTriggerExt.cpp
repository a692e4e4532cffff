/*
 * Removes the key's earlier subscription before adding, so a repeated call replaces the handler
 * instead of making it run twice.
 */
#include "util/EventTriggerExt.h"

namespace Pavrel::EventTriggerExt {

void AddEventTriggerListener(Platform::PointerRelay& trigger, Platform::PointerKind eventType,
                             const void* key, Platform::PointerRelay::Handler callback) {
    trigger.Remove(key);
    trigger.Add(key, Platform::PointerMask(eventType), std::move(callback));
}

}  // namespace Pavrel::EventTriggerExt
