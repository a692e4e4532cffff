#include "core/SceneStarter.h"

#include "platform/support/Log.h"

namespace Pavrel::Core {

void SceneStarter::Start() {
    m_engine = PavrelEngine::Instance();
    for (const auto& slot : m_sceneControllerObjs) {
        const Platform::Node* node = slot.Get();
        auto controller =
            node ? InterfaceRef<ISceneController>::FirstOn(*node) : InterfaceRef<ISceneController>();
        if (!controller) {
            Platform::Log::Error("scene controller objects " + (node ? node->Name() : std::string()) +
                                 " is not a scene controller");
            continue;
        }
        m_controllers.Add(controller);
    }
    for (const auto& c : m_controllers)
        if (c) c->InitSceneController(*this);
    for (const auto& c : m_controllers)
        if (c) c->StartSceneController(*this);
}

void SceneStarter::Update(float dt) {
    for (const auto& c : m_controllers)
        if (c) c->UpdateSceneController(dt);
}

ISceneController* SceneStarter::FindController(bool (*fits)(ISceneController&)) const {
    for (const auto& c : m_controllers)
        if (ISceneController* controller = c.Get(); controller && fits(*controller)) return controller;
    return nullptr;
}

}  // namespace Pavrel::Core
