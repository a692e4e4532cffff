#pragma once

namespace Pavrel::Core {

// Registers PavrelEngine, SceneStarter and PtdSystem so scene files can name them.
void RegisterBehaviours();

}  // namespace Pavrel::Core
