/*
 * Binds each core behaviour class to the string scene files use for it; changing a string breaks
 * scenes that carry it.
 */
#include "core/Registration.h"

#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "core/SceneStarter.h"
#include "platform/scene/SceneFields.h"

namespace Pavrel::Core {

void RegisterBehaviours() {
    Platform::RegisterBehaviour<PavrelEngine>("PavrelEngine");
    Platform::RegisterBehaviour<SceneStarter>("SceneStarter");
    Platform::RegisterBehaviour<Pretend::PtdSystem>("PtdSystem");
}

}  // namespace Pavrel::Core
