/*
 * Makes the game's behaviour types known to the platform under the names that scene files use,
 * with one templated call for each type.
 */
#include "game/Registration.h"

#include "game/NibboSystem.h"
#include "game/ads/NibboAdCounter.h"
#include "game/ads/NibboBannerToggle.h"
#include "game/cake/CakeCounterReset.h"
#include "game/cake/FrilettePersister.h"
#include "game/cake/SecondCakeController.h"
#include "game/cake/SelectedCakeController.h"
#include "game/menu/NibboMenu.h"
#include "game/menu/NibboMenuButton.h"
#include "game/navigation/NibboBackKey.h"
#include "game/popsicle/NibboMaskEnable.h"
#include "game/popsicle/NibboPopsicle.h"
#include "game/scoop/NibboScoop.h"
#include "platform/scene/SceneFields.h"

namespace Pavrel::Game {

// The names are plain strings that the compiler does not compare with the types. A class can be
// renamed in C++ while its string stays, which keeps existing scene files valid. A new behaviour
// needs both its header above and a line here.
void RegisterBehaviours() {
    Platform::RegisterBehaviour<NibboSystem>("NibboSystem");
    Platform::RegisterBehaviour<NibboMenu>("NibboMenu");
    Platform::RegisterBehaviour<NibboMenuButton>("NibboMenuButton");
    Platform::RegisterBehaviour<NibboBackKey>("NibboBackKey");
    Platform::RegisterBehaviour<NibboAdCounter>("NibboAdCounter");
    Platform::RegisterBehaviour<NibboBannerToggle>("NibboBannerToggle");
    Platform::RegisterBehaviour<NibboPopsicle>("NibboPopsicle");
    Platform::RegisterBehaviour<NibboMaskEnable>("NibboMaskEnable");
    Platform::RegisterBehaviour<NibboScoop>("NibboScoop");
    // A persister is registered like the rest because it also derives from Behaviour.
    Platform::RegisterBehaviour<FrilettePersister>("FrilettePersister");
    Platform::RegisterBehaviour<CakeCounterReset>("CakeCounterReset");
    Platform::RegisterBehaviour<SelectedCakeController>("SelectedCakeController");
    Platform::RegisterBehaviour<SecondCakeController>("SecondCakeController");
}

}  // namespace Pavrel::Game
