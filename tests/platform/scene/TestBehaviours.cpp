/*
 * Holds the call list that recorders share and registers Recorder under the name used in scene
 * files.
 */
#include "tests/platform/scene/TestBehaviours.h"

#include "platform/scene/SceneFields.h"

namespace Testing {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void RegisterTestBehaviours() { Platform::RegisterBehaviour<Recorder>("Recorder"); }

}  // namespace Testing
