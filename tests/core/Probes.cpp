/*
 * Records what the engine and the scene starter call on the probes, as text in one list that all
 * probes share. The systems also note whether LateSystem could be found at init and at start,
 * which shows how far registration had come.
 */
#include "tests/core/Probes.h"

#include <algorithm>

#include "core/PavrelEngine.h"
#include "core/Registration.h"
#include "platform/scene/SceneFields.h"

namespace CoreTesting {

std::vector<std::string>& Calls() {
    // Lives as long as the process, so entries stay from one test to the next until a test clears
    // them.
    static std::vector<std::string> calls;
    return calls;
}

int CountCalls(const std::string& call) { return int(std::count(Calls().begin(), Calls().end(), call)); }

void ProbeSystem::InitSystem() {
    Calls().push_back(m_label + ".init");
    // InitSystem is handed no engine, so Instance() must already be set when systems are
    // initialised.
    m_sawLateAtInit = Pavrel::Core::PavrelEngine::Instance()->GetSystem<LateSystem>() != nullptr;
}

void ProbeSystem::StartSystem(Pavrel::Core::PavrelEngine& gameEngine) {
    Calls().push_back(m_label + ".start");
    m_sawLateAtStart = gameEngine.GetSystem<LateSystem>() != nullptr;
}

void ProbeController::InitSceneController(Pavrel::Core::ISceneStarter& starter) {
    Calls().push_back(m_label + ".init");
    m_starter = &starter;
}

void RegisterProbes() {
    Pavrel::Core::RegisterBehaviours();
    Platform::RegisterBehaviour<ProbeSystem>("ProbeSystem");
    Platform::RegisterBehaviour<LateSystem>("LateSystem");
    Platform::RegisterBehaviour<ProbeGameSystem>("ProbeGameSystem");
    Platform::RegisterBehaviour<ProbeController>("ProbeController");
}

}  // namespace CoreTesting
