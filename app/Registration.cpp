#include "app/Registration.h"

#include "audio/Registration.h"
#include "core/Registration.h"
#include "pretend/Registration.h"
#include "promo/Registration.h"
#include "tween/Registration.h"

namespace App {

void RegisterAllBehaviours() {
    Pavrel::Core::RegisterBehaviours();
    Pavrel::Tween::RegisterBehaviours();
    Pavrel::Audio::RegisterBehaviours();
    Pavrel::Pretend::RegisterBehaviours();
    Pavrel::Promo::RegisterPromoBehaviours();
}

}  // namespace App
