/*
 * Ties sixteen component classes to the names they are registered under, through one call that
 * takes no input, returns nothing and keeps no state of its own. The classes come from four
 * folders: choices, logic, arrangement and tray.
 */
#include "pretend/components/choices/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/components/arrangement/PtdActivator.h"
#include "pretend/components/arrangement/PtdAllignable.h"
#include "pretend/components/arrangement/PtdPuzzleable.h"
#include "pretend/components/arrangement/PtdStackable.h"
#include "pretend/components/arrangement/PtdToggleActive.h"
#include "pretend/components/choices/PtdArrayable.h"
#include "pretend/components/choices/PtdSelection.h"
#include "pretend/components/choices/PtdSelectionWithContainer.h"
#include "pretend/components/choices/PtdSequential.h"
#include "pretend/components/logic/PtdCounter.h"
#include "pretend/components/logic/PtdRandomNumber.h"
#include "pretend/components/logic/PtdRecordNumber.h"
#include "pretend/components/logic/PtdRecordString.h"
#include "pretend/components/logic/PtdTrackNumber.h"
#include "pretend/components/logic/PtdTrackString.h"
#include "pretend/components/tray/PtdScrollable.h"

namespace Pavrel::Pretend {

// The class and the string are given separately and the compiler does not tie them together:
// renaming a class leaves its registered name as it was, and a typing slip in a string still
// builds. Scene files that use a component depend on the string, so spellings such as
// "PtdAllignable" have to stay as they are. A new component needs its include above as well as a
// line here.
void RegisterChoicesComponents() {
    Platform::RegisterBehaviour<PtdArrayable>("PtdArrayable");
    Platform::RegisterBehaviour<PtdSelection>("PtdSelection");
    Platform::RegisterBehaviour<PtdSelectionWithContainer>("PtdSelectionWithContainer");
    Platform::RegisterBehaviour<PtdSequential>("PtdSequential");
    Platform::RegisterBehaviour<PtdCounter>("PtdCounter");
    Platform::RegisterBehaviour<PtdRandomNumber>("PtdRandomNumber");
    Platform::RegisterBehaviour<PtdRecordNumber>("PtdRecordNumber");
    Platform::RegisterBehaviour<PtdRecordString>("PtdRecordString");
    Platform::RegisterBehaviour<PtdTrackNumber>("PtdTrackNumber");
    Platform::RegisterBehaviour<PtdTrackString>("PtdTrackString");
    Platform::RegisterBehaviour<PtdAllignable>("PtdAllignable");
    Platform::RegisterBehaviour<PtdStackable>("PtdStackable");
    Platform::RegisterBehaviour<PtdActivator>("PtdActivator");
    Platform::RegisterBehaviour<PtdToggleActive>("PtdToggleActive");
    Platform::RegisterBehaviour<PtdPuzzleable>("PtdPuzzleable");
    Platform::RegisterBehaviour<PtdScrollable>("PtdScrollable");
}

}  // namespace Pavrel::Pretend
