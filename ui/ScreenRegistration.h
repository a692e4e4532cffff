#pragma once

namespace Pavrel::UI {

// Screens, views and scroll views for scene files.
void RegisterScreenBehaviours();

}  // namespace Pavrel::UI
