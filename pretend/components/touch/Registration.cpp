/*
 * Registers the touch behaviours with the platform, one call per class, each under a string equal
 * to its class name. It keeps no state of its own, and no call uses the result of another.
 */
#include "pretend/components/touch/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/PtdObject.h"
#include "pretend/components/touch/PtdDragCol.h"
#include "pretend/components/touch/PtdDragCounter.h"
#include "pretend/components/touch/PtdDragCounterReceiver.h"
#include "pretend/components/touch/PtdDragDrop.h"
#include "pretend/components/touch/PtdDragSnapBack.h"
#include "pretend/components/touch/PtdDragStay.h"
#include "pretend/components/touch/PtdDraggable.h"
#include "pretend/components/touch/PtdPressable.h"
#include "pretend/components/touch/PtdTappable.h"

namespace Pavrel::Pretend {

void RegisterTouchComponents() {
    // The class and the string are separate arguments, so nothing ties them together at build
    // time: a renamed class keeps its old string here, and a new touch behaviour needs a line of
    // its own.
    Platform::RegisterBehaviour<PtdTappable>("PtdTappable");
    Platform::RegisterBehaviour<PtdPressable>("PtdPressable");
    Platform::RegisterBehaviour<PtdDraggable>("PtdDraggable");
    Platform::RegisterBehaviour<PtdDragSnapBack>("PtdDragSnapBack");
    Platform::RegisterBehaviour<PtdDragCol>("PtdDragCol");
    Platform::RegisterBehaviour<PtdDragDrop>("PtdDragDrop");
    Platform::RegisterBehaviour<PtdDragStay>("PtdDragStay");
    Platform::RegisterBehaviour<PtdDragCounter>("PtdDragCounter");
    Platform::RegisterBehaviour<PtdDragCounterReceiver>("PtdDragCounterReceiver");
}

}  // namespace Pavrel::Pretend
