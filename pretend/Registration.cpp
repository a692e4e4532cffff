/*
 * Ties the names used in scene files to the C++ behaviour types. The core types, the visuals and
 * the collider, canvas and drawer types are registered here one by one, while the other component
 * groups add theirs through functions of their own. It has to run before a scene file that names
 * one of these types is read.
 */
#include "pretend/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/components/animation/Registration.h"
#include "pretend/components/choices/Registration.h"
#include "pretend/components/effects/Registration.h"
#include "pretend/components/navigation/Registration.h"
#include "pretend/components/placement/Registration.h"
#include "pretend/components/sound/Registration.h"
#include "pretend/components/touch/Registration.h"
#include "pretend/components/visuals/PtdLayerable.h"
#include "pretend/components/visuals/PtdRenderer.h"
#include "pretend/components/visuals/PtdResourceLoadable.h"
#include "pretend/components/visuals/PtdSpritesLoadable.h"
#include "pretend/components/visuals/PtdTextable.h"
#include "pretend/components/visuals/PtdVisual.h"
#include "pretend/controllers/PtdCanvas.h"
#include "pretend/controllers/PtdCollider.h"
#include "pretend/controllers/PtdDrawer.h"
#include "pretend/save/GamePersisters.h"
#include "pretend/save/PtdPersister.h"
#include "pretend/save/PtdSaveRecord.h"

namespace Pavrel::Pretend {

void RegisterBehaviours() {
    // The string, not the C++ name, is what a scene file refers to: the namespace is left out
    // here, and a class can be renamed without touching the scenes as long as its string stays the
    // same.
    Platform::RegisterBehaviour<Serialization::GamePersisters>("GamePersisters");
    Platform::RegisterBehaviour<PtdPersister>("PtdPersister");
    Platform::RegisterBehaviour<PtdGameController>("PtdGameController");
    Platform::RegisterBehaviour<PtdObject>("PtdObject");
    // Also the base class of other components, such as PtdRotationMimic; registering it lets a
    // scene use it by itself.
    Platform::RegisterBehaviour<PtdComponentActive>("PtdComponentActive");
    Platform::RegisterBehaviour<PtdCollider>("PtdCollider");
    Platform::RegisterBehaviour<PtdCanvas>("PtdCanvas");
    Platform::RegisterBehaviour<PtdDrawer>("PtdDrawer");
    Platform::RegisterBehaviour<PtdVisual>("PtdVisual");
    Platform::RegisterBehaviour<PtdRenderer>("PtdRenderer");
    Platform::RegisterBehaviour<PtdSpritesLoadable>("PtdSpritesLoadable");
    Platform::RegisterBehaviour<PtdResourceLoadable>("PtdResourceLoadable");
    Platform::RegisterBehaviour<PtdTextable>("PtdTextable");
    Platform::RegisterBehaviour<PtdLayerable>("PtdLayerable");
    Platform::RegisterBehaviour<PtdSaveRecord>("PtdSaveRecord");
    // A new component of one of these groups belongs in that group's function.
    RegisterChoicesComponents();
    RegisterTouchComponents();
    RegisterPlacementComponents();
    RegisterEffectsComponents();
    RegisterSoundComponents();
    RegisterAnimationComponents();
    RegisterNavigationComponents();
}

}  // namespace Pavrel::Pretend
