#pragma once

namespace Pavrel::Pretend {

// The particle controller, its selector and the particle types, for scene files.
void RegisterEffectsComponents();

}  // namespace Pavrel::Pretend
