#pragma once

namespace Pavrel::Pretend {

// The tap, press, drag and drag-counter behaviours, by their type names.
void RegisterTouchComponents();

}  // namespace Pavrel::Pretend
