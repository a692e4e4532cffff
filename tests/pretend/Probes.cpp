#include "tests/pretend/Probes.h"

#include "core/Registration.h"
#include "game/Registration.h"
#include "platform/SceneFields.h"
#include "pretend/Registration.h"

namespace PretendTesting {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

bool ProbePersister::Save(Pavrel::Serialization::IDataSerializer&) {
    Calls().push_back(m_label + ".save");
    return !m_fails;
}

void RegisterProbes() {
    Pavrel::Core::RegisterBehaviours();
    Pavrel::Pretend::RegisterBehaviours();
    // the game's engine root brings its own system and persisters
    Pavrel::Game::RegisterBehaviours();
    Platform::RegisterBehaviour<RecordHolder>("RecordHolder");
    Platform::RegisterBehaviour<ProbePersister>("ProbePersister");
}

}  // namespace PretendTesting
