#pragma once

namespace Pavrel::Tween {

// Registers the tween behaviours under their scene-file type names.
void RegisterBehaviours();

}  // namespace Pavrel::Tween
