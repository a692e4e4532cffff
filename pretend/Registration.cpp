#include "pretend/Registration.h"

#include "platform/SceneFields.h"
#include "pretend/GamePersisters.h"
#include "pretend/PtdCollider.h"
#include "pretend/PtdCanvas.h"
#include "pretend/PtdDrawer.h"
#include "pretend/PtdLayerable.h"
#include "pretend/PtdRenderer.h"
#include "pretend/PtdResourceLoadable.h"
#include "pretend/PtdSpritesLoadable.h"
#include "pretend/PtdTextable.h"
#include "pretend/PtdVisual.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdSaveRecord.h"

namespace Pavrel::Pretend {

void RegisterBehaviours() {
    Platform::RegisterBehaviour<Serialization::GamePersisters>("GamePersisters");
    Platform::RegisterBehaviour<PtdPersister>("PtdPersister");
    Platform::RegisterBehaviour<PtdGameController>("PtdGameController");
    Platform::RegisterBehaviour<PtdObject>("PtdObject");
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
}

}  // namespace Pavrel::Pretend
