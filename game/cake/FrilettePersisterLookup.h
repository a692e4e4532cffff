#pragma once

namespace Pavrel::Core {
class ISceneStarter;
}

namespace Pavrel::Game {

class FrilettePersister;

// The engine's persister registry's FrilettePersister; none without one.
FrilettePersister* FindFrilettePersister(Core::ISceneStarter& sceneStarter);

}  // namespace Pavrel::Game
