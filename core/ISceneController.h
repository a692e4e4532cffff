#pragma once

namespace Pavrel::Core {

class ISceneStarter;

// The per-scene counterpart of a system, driven by the scene's SceneStarter.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    // After every controller of the scene has been initialised.
    virtual void StartSceneController(ISceneStarter& sceneStarter) = 0;
    // Every frame; dt in seconds.
    virtual void UpdateSceneController(float dt) = 0;
    // The platform delivers this straight to the controller's behaviour (background
    // true, back false); the starter does not relay it.
    virtual void OnApplicationPause(bool isPaused) = 0;
};

}  // namespace Pavrel::Core
