/*
 * Pairs each placement behaviour class with a string spelled like its class name and hands the
 * pair to the platform. It keeps no state of its own.
 */
#include "pretend/components/placement/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/PtdObject.h"
#include "pretend/components/placement/PtdAttachable.h"
#include "pretend/components/placement/PtdCloneable.h"
#include "pretend/components/placement/PtdDestroyer.h"
#include "pretend/components/placement/PtdGravityable.h"
#include "pretend/components/placement/PtdGroundable.h"
#include "pretend/components/placement/PtdMovable.h"
#include "pretend/components/placement/PtdPoolable.h"
#include "pretend/components/placement/PtdRespawnable.h"
#include "pretend/components/placement/PtdStackCloner.h"
#include "pretend/components/placement/PtdStickable.h"
#include "pretend/components/placement/PtdTapCloneable.h"
#include "pretend/components/placement/PtdTapCloneableCore.h"

namespace Pavrel::Pretend {

void RegisterPlacementComponents() {
    // Nothing ties the string to the class: a renamed class keeps its old string here, and a
    // mismatched pair still compiles.
    Platform::RegisterBehaviour<PtdStickable>("PtdStickable");
    Platform::RegisterBehaviour<PtdAttachable>("PtdAttachable");
    Platform::RegisterBehaviour<PtdCloneable>("PtdCloneable");
    // A tap-clone group needs this behaviour and the next one: the core lists its targets and
    // hands itself to each at initialisation.
    Platform::RegisterBehaviour<PtdTapCloneableCore>("PtdTapCloneableCore");
    Platform::RegisterBehaviour<PtdTapCloneable>("PtdTapCloneable");
    Platform::RegisterBehaviour<PtdStackCloner>("PtdStackCloner");
    Platform::RegisterBehaviour<PtdPoolable>("PtdPoolable");
    Platform::RegisterBehaviour<PtdGravityable>("PtdGravityable");
    Platform::RegisterBehaviour<PtdGroundable>("PtdGroundable");
    Platform::RegisterBehaviour<PtdMovable>("PtdMovable");
    Platform::RegisterBehaviour<PtdDestroyer>("PtdDestroyer");
    Platform::RegisterBehaviour<PtdRespawnable>("PtdRespawnable");
}

}  // namespace Pavrel::Pretend
