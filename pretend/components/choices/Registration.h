#pragma once

namespace Pavrel::Pretend {

// Choices, logic, arrangement and tray components for scene files.
void RegisterChoicesComponents();

}  // namespace Pavrel::Pretend
