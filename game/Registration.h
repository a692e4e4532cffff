#pragma once

namespace Pavrel::Game {

// The game's own behaviour types, for scene files.
void RegisterBehaviours();

}  // namespace Pavrel::Game
