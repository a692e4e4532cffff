#pragma once
#include "core/ISceneController.h"

namespace Pavrel::Core {

class PavrelEngine;

class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;
    // The engine root taken at start; none when the scene started without one.
    virtual PavrelEngine* Engine() const = 0;

    // The first controller (in the order the starter took them) that is a T; none
    // when there is none.
    template <class T>
    T* GetController() const {
        return dynamic_cast<T*>(
            FindController([](ISceneController& c) { return dynamic_cast<T*>(&c) != nullptr; }));
    }

protected:
    virtual ISceneController* FindController(bool (*fits)(ISceneController&)) const = 0;
};

}  // namespace Pavrel::Core
