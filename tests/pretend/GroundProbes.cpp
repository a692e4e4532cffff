/*
 * Plays out falling, landing and respawning in fixed steps and call counts that ignore the time
 * passed in, so the outcome depends on how many frames run. The gravity probe lowers its owner's
 * rect, and the ground probe tests the resulting bound against its own area. Apart from that
 * overlap test, the steps are logged in the shared Calls() list.
 */
#include "tests/pretend/GroundProbes.h"

#include "platform/scene/Rect.h"
#include "platform/scene/SceneFields.h"
#include "pretend/PtdObject.h"
#include "tests/pretend/ObjectProbes.h"
#include "tests/pretend/Probes.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace PretendTesting {

using namespace Pavrel;

std::string ProbeGravity::Label() const { return Owner() ? Owner()->ObjectId() : std::string("?"); }

Platform::Rect* ProbeGravity::GroundedArea() const { return Owner() ? &Owner()->RootTransform() : nullptr; }

Box ProbeGravity::GroundBound() const { return RectExtensions::RectAgainstRoot(*GroundedArea()); }

// Ending a fall also clears the landing state, so the next one needs all m_landingTicks again. The
// flag is written directly, which adds no ".touched" entry.
void ProbeGravity::SetShouldFall(bool shouldFall) {
    m_shouldFall = shouldFall;
    if (shouldFall) return;
    m_beganLanded = false;
    m_landed = 0;
}

void ProbeGravity::SetBeganLanded(bool beganLanded) {
    m_beganLanded = beganLanded;
    Calls().push_back(Label() + ".touched");
}

void ProbeGravity::OnFalling(float) {
    RectExtensions::AddPosY(*GroundedArea(), -m_fallStep);
    Calls().push_back(Label() + ".fall");
}

// With m_landingTicks 3, the third call since the last reset returns true.
bool ProbeGravity::HasGrounded(float) {
    Calls().push_back(Label() + ".land");
    return ++m_landed >= m_landingTicks;
}

// An unset area grounds nothing.
bool ProbeGround::IsGrounded(Pretend::IGravityable& gravityable) {
    const Platform::Node* area = m_groundArea.Get();
    return area &&
           RectExt::Intersects(RectExtensions::RectAgainstRoot(area->GetRect()), gravityable.GroundBound());
}

void ProbeRespawn::Reinit() {
    m_left = m_frames;
    Calls().push_back(Owner()->ObjectId() + ".reinit:respawn");
}

// After Reinit with m_frames 2, the first call returns true and the second false.
bool ProbeRespawn::Respawn(float) {
    Calls().push_back(Owner()->ObjectId() + ".respawn");
    return --m_left > 0;
}

void ProbeReinit::Reinit() { Calls().push_back(Owner()->ObjectId() + ".reinit:" + ComponentId()); }

void RegisterGroundProbes() {
    RegisterObjectProbes();
    Platform::RegisterBehaviour<ProbeGravity>("ProbeGravity");
    Platform::RegisterBehaviour<ProbeGround>("ProbeGround");
    Platform::RegisterBehaviour<ProbeRespawn>("ProbeRespawn");
    Platform::RegisterBehaviour<ProbeReinit>("ProbeReinit");
}

}  // namespace PretendTesting
