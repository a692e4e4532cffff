/*
 * Pairs the effect behaviours with the names that scene files use for them.
 */
#include "pretend/components/effects/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/components/effects/PtdConfetti.h"
#include "pretend/components/effects/PtdDust.h"
#include "pretend/components/effects/PtdParticleController.h"
#include "pretend/components/effects/PtdParticleSelector.h"
#include "pretend/components/effects/PtdSplash.h"
#include "pretend/components/effects/PtdSpread.h"
#include "pretend/components/effects/PtdTwinkle.h"

namespace Pavrel::Pretend {

// Each string has to stay equal to the name written in existing scene files, even if the class is
// renamed. A new particle type needs its own line here; PtdParticle itself has no entry.
void RegisterEffectsComponents() {
    Platform::RegisterBehaviour<PtdParticleController>("PtdParticleController");
    Platform::RegisterBehaviour<PtdParticleSelector>("PtdParticleSelector");
    Platform::RegisterBehaviour<PtdConfetti>("PtdConfetti");
    Platform::RegisterBehaviour<PtdDust>("PtdDust");
    Platform::RegisterBehaviour<PtdSplash>("PtdSplash");
    Platform::RegisterBehaviour<PtdSpread>("PtdSpread");
    Platform::RegisterBehaviour<PtdTwinkle>("PtdTwinkle");
}

}  // namespace Pavrel::Pretend
