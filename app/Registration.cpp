/*
 * Gathers the modules' separate registration calls into one function, so a caller need not know
 * the modules. Each call covers one module's behaviours; a new module needs its include and its
 * call added here.
 */
#include "app/Registration.h"

#include "audio/Registration.h"
#include "core/Registration.h"
#include "game/Registration.h"
#include "gallery/Registration.h"
#include "pretend/Registration.h"
#include "promo/Registration.h"
#include "promo/permission/Registration.h"
#include "tween/Registration.h"
#include "ui/ScreenRegistration.h"
#include "ui/GateRegistration.h"

namespace App {

void RegisterAllBehaviours() {
    Pavrel::Core::RegisterBehaviours();
    Pavrel::Tween::RegisterBehaviours();
    Pavrel::Audio::RegisterBehaviours();
    Pavrel::UI::RegisterScreenBehaviours();
    Pavrel::UI::RegisterGateBehaviours();
    Pavrel::Pretend::RegisterBehaviours();
    Pavrel::Promo::RegisterPromoBehaviours();
    Pavrel::AppPermission::RegisterPermissionBehaviours();
    Pavrel::InGameGallery::RegisterGalleryBehaviours();
    Pavrel::Game::RegisterBehaviours();
}

}  // namespace App
