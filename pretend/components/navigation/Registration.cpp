/*
 * Pairs the navigation behaviours with their scene file names.
 */
#include "pretend/components/navigation/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/components/navigation/PtdNavigatorScene.h"
#include "pretend/components/navigation/PtdScreenController.h"
#include "pretend/components/navigation/UrlButton.h"

namespace Pavrel::Pretend {

// The strings must match the names in existing scene files, so renaming a class should leave its
// string alone.
void RegisterNavigationComponents() {
    Platform::RegisterBehaviour<PtdNavigatorScene>("PtdNavigatorScene");
    Platform::RegisterBehaviour<PtdScreenController>("PtdScreenController");
    Platform::RegisterBehaviour<UrlButton>("UrlButton");
}

}  // namespace Pavrel::Pretend
