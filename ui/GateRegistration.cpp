/*
 * Makes the GrownUpGate behaviour known to the platform under that name.
 */
#include "ui/GateRegistration.h"

#include "platform/scene/SceneFields.h"
#include "ui/GrownUpGate.h"

namespace Pavrel::UI {

void RegisterGateBehaviours() { Platform::RegisterBehaviour<GrownUpGate>("GrownUpGate"); }

}  // namespace Pavrel::UI
