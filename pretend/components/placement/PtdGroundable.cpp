/*
 * Tells whether a falling object touches this ground by intersecting two boxes, with the ground's
 * own measured against the root. A missing ground rect is reported at init and from then on makes
 * the test false.
 */
#include "pretend/components/placement/PtdGroundable.h"

#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/controllers/IGravityable.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdGroundable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (!m_groundArea) AuthoredFault(*this, "m_groundArea", "no ground rect; nothing lands here");
}

bool PtdGroundable::IsGrounded(IGravityable& gravityable) {
    const Platform::Node* ground = m_groundArea.Get();
    return ground &&
           RectExt::Intersects(RectExtensions::RectAgainstRoot(ground->GetRect()), gravityable.GroundBound());
}

}  // namespace Pavrel::Pretend
