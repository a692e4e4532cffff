/*
 * Registers two animation behaviours with the platform under string names, so that scene files can
 * refer to them by those names.
 */
#include "pretend/components/animation/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/components/animation/PtdRotationMimic.h"
#include "pretend/components/animation/PtdTweensController.h"

namespace Pavrel::Pretend {

void RegisterAnimationComponents() {
    Platform::RegisterBehaviour<PtdTweensController>("PtdTweensController");
    Platform::RegisterBehaviour<PtdRotationMimic>("PtdRotationMimic");
}

}  // namespace Pavrel::Pretend
