#pragma once

namespace Pavrel::Pretend {

// The stick, attach, clone, pool, gravity, movement, destroy and respawn
// behaviours, by their type names.
void RegisterPlacementComponents();

}  // namespace Pavrel::Pretend
