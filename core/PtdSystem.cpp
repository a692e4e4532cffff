/*
 * Tests the hook first, since calling an empty std::function throws.
 */
#include "core/PtdSystem.h"

namespace Pavrel::Pretend {

bool PtdSystem::CanOpenScene(const std::string& id) {
    return OpenSceneConditions ? OpenSceneConditions(id) : true;
}

}  // namespace Pavrel::Pretend
