/*
 * Brings up the single live engine root and passes frames and scene loads on to its systems. Awake
 * claims the static instance, builds a system from each template and then starts them; Update and
 * OnSceneLoaded later walk the same list in registration order. OnDestroy gives the instance up,
 * so a later root can claim it.
 */
#include "core/PavrelEngine.h"

#include "platform/Engine.h"
#include "platform/support/Log.h"

namespace Pavrel::Core {

void PavrelEngine::Awake() {
    Platform::Engine& engine = Platform::Engine::Current();
    if (s_instance) {
        // One beside the live root, or above it, would take the live systems with its node.
        if (&s_instance->GetNode() == &GetNode() || GetNode().IsAncestorOf(s_instance->GetNode())) {
            Platform::Log::Error("engine root " + GetNode().Path() + ": a second PavrelEngine is refused");
            // Only the behaviour goes here; destroying the node would take the live root along.
            engine.Destroy(*this);
        } else {
            engine.Destroy(GetNode());
        }
        return;
    }
    // Claimed before the systems exist, so that Instance() already answers inside their
    // InitSystem.
    s_instance = this;
    InitSystems();
    for (const auto& system : m_systems)
        if (ISystem* s = system.Get()) s->StartSystem(*this);
    // Subscribed after the start loop, so this callback cannot reach a system that has not been
    // started.
    engine.OnSceneLoaded(this, [this](Platform::Scene&, int buildIndex) { OnSceneLoaded(buildIndex); });
    engine.KeepAcrossLoads(GetNode());
}

// System k is initialised before the node of system k + 1 exists.
void PavrelEngine::InitSystems() {
    for (const auto& systemTemplate : m_systemTemplates) {
        if (!systemTemplate) {
            Platform::Log::Error("engine root " + GetNode().Path() + ": a system template is missing");
            continue;
        }
        if (Platform::Node* node = Platform::Engine::Current().Instantiate(*systemTemplate, &GetNode()))
            InitSystem(*node);
    }
}

void PavrelEngine::InitSystem(Platform::Node& node) {
    InterfaceRef<ISystem> system = InterfaceRef<ISystem>::FirstOn(node);
    if (!system) {
        Platform::Log::Error("system template " + node.Name() + " carries no system behaviour");
        return;
    }
    system->InitSystem();
    // Listed only after InitSystem returns: a GetSystem call made in there finds earlier systems,
    // not this one.
    m_systems.push_back(system);
}

void PavrelEngine::Update(float dt) {
    if (s_instance != this) return;
    for (const auto& system : m_systems)
        if (ISystem* s = system.Get()) s->UpdateSystem(dt);
}

void PavrelEngine::OnSceneLoaded(int buildIndex) {
    for (const auto& system : m_systems)
        if (ISystem* s = system.Get()) s->OnChangeScene(buildIndex);
}

void PavrelEngine::OnDestroy() {
    // A refused root is destroyed too and must leave the live root's instance and subscription
    // alone.
    if (s_instance != this) return;
    s_instance = nullptr;
    if (Platform::Engine::HasCurrent()) Platform::Engine::Current().RemoveSceneLoaded(this);
}

}  // namespace Pavrel::Core
