#include "tests/pretend/Probes.h"

#include "app/Registration.h"
#include "platform/scene/SceneFields.h"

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
    // the scenes include the game's own engine root, with every system of the game
    App::RegisterAllBehaviours();
    Platform::RegisterBehaviour<RecordHolder>("RecordHolder");
    Platform::RegisterBehaviour<ProbePersister>("ProbePersister");
}

}  // namespace PretendTesting
