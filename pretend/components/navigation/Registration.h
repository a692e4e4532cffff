#pragma once

namespace Pavrel::Pretend {

// Scene navigation, the screen fitting controller and the store button.
void RegisterNavigationComponents();

}  // namespace Pavrel::Pretend
