#pragma once

namespace Pavrel::Pretend {

class IComponent;
class PtdObject;

// A scene-wide service that watches components of certain kinds. The game
// controller owns the controllers and relays to them in creation order.
class IComponentController {
public:
    virtual ~IComponentController() = default;

    // The player has started to move `obj` (a drag began).
    virtual void BeginInteraction(PtdObject& obj) = 0;
    // The player has let go of `obj` (the drag ended).
    virtual void ProcessInteraction(PtdObject& obj) = 0;
    // Once for every component of the scene at start; keep the ones handled here.
    virtual void RetainComponent(IComponent& comp) = 0;
    // Another controller has just finished handling `comp`.
    virtual void OnProcessedComponent(IComponent& comp) = 0;
    // Every frame; dt in seconds.
    virtual void UpdateController(float dt) = 0;
    // Once, after the saved state has been loaded and every object has started.
    virtual void OnStartGame() = 0;
    // Once, when the scene is left through ToScene.
    virtual void OnExitGame() = 0;
};

}  // namespace Pavrel::Pretend
