#pragma once
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "core/ISceneStarter.h"
#include "core/ISystem.h"
#include "core/PtdSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace CoreTesting {

// Calls in the order they were made, as "<label>.<call>".
std::vector<std::string>& Calls();

// A system that notes its calls and whether it could see the late system.
class ProbeSystem : public Platform::Behaviour, public Pavrel::Core::ISystem {
public:
    void InitSystem() override;
    void StartSystem(Pavrel::Core::PavrelEngine& gameEngine) override;
    void UpdateSystem(float) override { Calls().push_back(m_label + ".update"); }
    void OnChangeScene(int index) override { Calls().push_back(m_label + ".scene " + std::to_string(index)); }

    std::string m_label;
    bool m_sawLateAtInit = false;
    bool m_sawLateAtStart = false;
    PLATFORM_FIELDS(ProbeSystem, m_label)
};

// Registered after the others.
class LateSystem : public ProbeSystem {
public:
    PLATFORM_FIELDS_INHERIT(ProbeSystem)
};

// A game system: a PtdSystem registered before a plain one.
class ProbeGameSystem : public Pavrel::Pretend::PtdSystem {
public:
    PLATFORM_FIELDS_INHERIT(Pavrel::Pretend::PtdSystem)
};

class ProbeController : public Platform::Behaviour, public Pavrel::Core::ISceneController {
public:
    void InitSceneController(Pavrel::Core::ISceneStarter& starter) override;
    void StartSceneController(Pavrel::Core::ISceneStarter&) override {
        Calls().push_back(m_label + ".start");
    }
    void UpdateSceneController(float) override { Calls().push_back(m_label + ".update"); }
    void OnApplicationPause(bool) override {}

    std::string m_label;
    Pavrel::Core::ISceneStarter* m_starter = nullptr;
    PLATFORM_FIELDS(ProbeController, m_label)
};

// The core behaviours and the probes above.
void RegisterProbes();

// How often `call` occurs in Calls().
int CountCalls(const std::string& call);

}  // namespace CoreTesting
