#pragma once

namespace Pavrel::Core {
class ISceneStarter;
}
namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// The sound-effect manager of the engine's audio system, found through the scene
// starter; none when the engine has no audio system or it has no such manager.
Audio::SfxManager* FindSfxManager(Core::ISceneStarter& sceneStarter);

}  // namespace Pavrel::Pretend
