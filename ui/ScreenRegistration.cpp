/*
 * Binds six behaviour classes to the type names that scene files give them, so each string has to
 * match the scene data exactly; renaming a class alone leaves its registered name as it was.
 */
#include "ui/ScreenRegistration.h"

#include "platform/scene/SceneFields.h"
#include "ui/CScreen.h"
#include "ui/CScreenManager.h"
#include "ui/ScreenNavigator.h"
#include "ui/UIDraggable.h"
#include "ui/UIMask.h"
#include "ui/UIScrollable.h"

namespace Pavrel::UI {

void RegisterScreenBehaviours() {
    Platform::RegisterBehaviour<CScreenManager>("CScreenManager");
    Platform::RegisterBehaviour<CScreen>("CScreen");
    Platform::RegisterBehaviour<ScreenNavigator>("ScreenNavigator");
    Platform::RegisterBehaviour<UIScrollable>("UIScrollable");
    Platform::RegisterBehaviour<UIDraggable>("UIDraggable");
    Platform::RegisterBehaviour<UIMask>("UIMask");
}

}  // namespace Pavrel::UI
