#include "pretend/components/placement/Registration.h"

#include "platform/SceneFields.h"
#include "pretend/PtdObject.h"
#include "pretend/components/placement/PtdAttachable.h"
#include "pretend/components/placement/PtdStickable.h"

namespace Pavrel::Pretend {

void RegisterPlacementComponents() {
    Platform::RegisterBehaviour<PtdStickable>("PtdStickable");
    Platform::RegisterBehaviour<PtdAttachable>("PtdAttachable");
}

}  // namespace Pavrel::Pretend
