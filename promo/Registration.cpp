/*
 * Registers the behaviour classes of cross promotion, the rate prompt, the privacy prompt and
 * their pretend triggers with the platform, each under a text name. It keeps no state of its own.
 */
#include "promo/Registration.h"

#include "platform/scene/SceneFields.h"
#include "promo/components/PtdRateGameCounter.h"
#include "promo/components/PtdShowCrossPromoPopUp.h"
#include "promo/components/PtdShowRateGame.h"
#include "promo/crosspromo/BannerIcon.h"
#include "promo/crosspromo/CrossPromoBanner.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "promo/crosspromo/CrossPromoPersister.h"
#include "promo/crosspromo/CrossPromoPopup.h"
#include "promo/crosspromo/PopupIcon.h"
#include "promo/privacy/PrivacyPolicyManager.h"
#include "promo/privacy/PrivacyPolicyPersister.h"
#include "promo/rate/RateGameManager.h"
#include "promo/rate/RatePersister.h"

namespace Pavrel::Promo {

// Each text is the class name without its namespace, although the classes come from four
// namespaces. Name lookup starts in Pavrel::Promo and goes outwards, so Pretend is found inside
// Pavrel, while CrossPromo and RateGameSystem are found at global scope. A namespace called
// CrossPromo added inside Pavrel would hide the global one here and break these lines.
void RegisterPromoBehaviours() {
    Platform::RegisterBehaviour<CrossPromo::CrossPromoManager>("CrossPromoManager");
    Platform::RegisterBehaviour<CrossPromo::CrossPromoPersister>("CrossPromoPersister");
    Platform::RegisterBehaviour<CrossPromo::CrossPromoBanner>("CrossPromoBanner");
    Platform::RegisterBehaviour<CrossPromo::CrossPromoPopup>("CrossPromoPopup");
    Platform::RegisterBehaviour<CrossPromo::BannerIcon>("BannerIcon");
    Platform::RegisterBehaviour<CrossPromo::PopupIcon>("PopupIcon");
    Platform::RegisterBehaviour<RateGameSystem::RateGameManager>("RateGameManager");
    Platform::RegisterBehaviour<RateGameSystem::RatePersister>("RatePersister");
    Platform::RegisterBehaviour<PrivacyPolicy::PrivacyPolicyManager>("PrivacyPolicyManager");
    Platform::RegisterBehaviour<PrivacyPolicy::PrivacyPolicyPersister>("PrivacyPolicyPersister");
    Platform::RegisterBehaviour<Pretend::PtdShowCrossPromoPopUp>("PtdShowCrossPromoPopUp");
    Platform::RegisterBehaviour<Pretend::PtdShowRateGame>("PtdShowRateGame");
    Platform::RegisterBehaviour<Pretend::PtdRateGameCounter>("PtdRateGameCounter");
}

}  // namespace Pavrel::Promo
