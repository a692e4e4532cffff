#include "app/Registration.h"

#include "audio/Registration.h"
#include "core/Registration.h"
#include "gallery/Registration.h"
#include "pretend/Registration.h"
#include "promo/permission/Registration.h"
#include "tween/Registration.h"
#include "ui/GateRegistration.h"

namespace App {

void RegisterAllBehaviours() {
    Pavrel::Core::RegisterBehaviours();
    Pavrel::Tween::RegisterBehaviours();
    Pavrel::Audio::RegisterBehaviours();
    Pavrel::UI::RegisterGateBehaviours();
    Pavrel::Pretend::RegisterBehaviours();
    Pavrel::AppPermission::RegisterPermissionBehaviours();
    Pavrel::InGameGallery::RegisterGalleryBehaviours();
}

}  // namespace App
