#pragma once

namespace Pavrel::Core {
class ISceneStarter;
}
namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// The engine's sound-effect manager (its audio system's first one); none when
// the engine has no audio system or it has none.
Audio::SfxManager* FindSfxManager(Core::ISceneStarter& sceneStarter);

}  // namespace Pavrel::Pretend
