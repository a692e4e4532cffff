#pragma once
#include <vector>

#include "core/ISceneStarter.h"
#include "core/InterfaceRef.h"
#include "core/OrderedSet.h"
#include "core/PavrelEngine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace Pavrel::Core {

// Drives the scene controllers of its scene: all are initialised, then all are
// started, then ticked every frame, each once however often it is listed.
class SceneStarter : public Platform::Behaviour, public ISceneStarter {
public:
    PavrelEngine* Engine() const override { return m_engine.Get(); }

    void Start() override;
    void Update(float dt) override;

    // The nodes whose controller behaviours this starter drives, in order; an empty
    // slot is none.
    std::vector<Platform::Ref<Platform::Node>> m_sceneControllerObjs;
    PLATFORM_FIELDS(SceneStarter, m_sceneControllerObjs)

protected:
    ISceneController* FindController(bool (*fits)(ISceneController&)) const override;

private:
    OrderedSet<InterfaceRef<ISceneController>> m_controllers;
    Platform::Ref<PavrelEngine> m_engine;
};

}  // namespace Pavrel::Core
