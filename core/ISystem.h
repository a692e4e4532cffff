#pragma once

namespace Pavrel::Core {

class PavrelEngine;

// A long-lived service owned by the engine root, on the root node of its system
// template. Called in registration order.
class ISystem {
public:
    virtual ~ISystem() = default;
    // Once, right after the system's node has been created. Systems registered
    // later do not exist yet.
    virtual void InitSystem() = 0;
    // Once, after every system has been initialised: the place to look others up.
    virtual void StartSystem(PavrelEngine& gameEngine) = 0;
    // Every frame; dt in seconds.
    virtual void UpdateSystem(float dt) = 0;
    // After every scene load, the first included, with the scene's build index.
    virtual void OnChangeScene(int index) = 0;
};

}  // namespace Pavrel::Core
