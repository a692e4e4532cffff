#include "pretend/components/placement/Registration.h"

#include "platform/SceneFields.h"
#include "pretend/PtdObject.h"
#include "pretend/components/placement/PtdAttachable.h"
#include "pretend/components/placement/PtdDestroyer.h"
#include "pretend/components/placement/PtdGravityable.h"
#include "pretend/components/placement/PtdGroundable.h"
#include "pretend/components/placement/PtdMovable.h"
#include "pretend/components/placement/PtdRespawnable.h"
#include "pretend/components/placement/PtdStickable.h"

namespace Pavrel::Pretend {

void RegisterPlacementComponents() {
    Platform::RegisterBehaviour<PtdStickable>("PtdStickable");
    Platform::RegisterBehaviour<PtdAttachable>("PtdAttachable");
    Platform::RegisterBehaviour<PtdGravityable>("PtdGravityable");
    Platform::RegisterBehaviour<PtdGroundable>("PtdGroundable");
    Platform::RegisterBehaviour<PtdMovable>("PtdMovable");
    Platform::RegisterBehaviour<PtdDestroyer>("PtdDestroyer");
    Platform::RegisterBehaviour<PtdRespawnable>("PtdRespawnable");
}

}  // namespace Pavrel::Pretend
