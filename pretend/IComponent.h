#pragma once
#include <string>

namespace Pavrel::Core {
class ISceneStarter;
}

namespace Pavrel::Pretend {

class IGameController;
class PtdObject;

// Every component of a pretend object. Interfaces that extend it (IActiveComponent,
// IUpdateableComponent, ICollider, IGravityable, ...) derive from it virtually, so
// that a component implementing several of them is still one IComponent.
class IComponent {
public:
    virtual ~IComponent() = default;

    // The component's index within its object as decimal text ("0", "1", ...);
    // given at start, and the suffix of its saved keys.
    virtual const std::string& ComponentId() const = 0;
    virtual void SetComponentId(std::string id) = 0;
    // The object the component belongs to; none before set-up, or once it is gone.
    virtual PtdObject* Owner() const = 0;
    virtual void SetOwner(PtdObject* owner) = 0;

    virtual void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) = 0;
    virtual void OnAwakeGame() = 0;
    virtual void OnStartGame() = 0;
    // Back to the authored start state, before the object respawns.
    virtual void Reinit() = 0;
    // After the owner's saved record has been taken (saveable objects only).
    virtual void OnLoaded() = 0;
};

}  // namespace Pavrel::Pretend
