#include "core/SceneStarter.h"

#include "platform/support/Log.h"

namespace Pavrel::Core {

namespace {
// the starters that drive their scenes; one destroyed reads as none
std::vector<Platform::Ref<SceneStarter>> s_driving;
}  // namespace

void SceneStarter::Start() {
    // A scene has one starter: another, such as one inside a copy made while
    // the scene plays, would start the scene's controllers again.
    std::erase_if(s_driving, [](const Platform::Ref<SceneStarter>& s) { return !s; });
    for (const auto& other : s_driving)
        if (&other->GetNode().GetScene() == &GetNode().GetScene()) {
            Platform::Log::Error("scene starter " + GetNode().Path() + ": the scene is started by " +
                                 other->GetNode().Path() + " already; this one drives nothing");
            return;
        }
    s_driving.emplace_back(this);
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
