#include "pretend/Registration.h"

#include "platform/SceneFields.h"
#include "pretend/GamePersisters.h"
#include "pretend/PtdPersister.h"

namespace Pavrel::Pretend {

void RegisterBehaviours() {
    Platform::RegisterBehaviour<Serialization::GamePersisters>("GamePersisters");
    Platform::RegisterBehaviour<PtdPersister>("PtdPersister");
}

}  // namespace Pavrel::Pretend
