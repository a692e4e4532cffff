/*
 * Copies the target's rotation onto its own rect, once at init and again on each update.
 */
#include "pretend/components/animation/PtdRotationMimic.h"

#include "platform/support/Log.h"

namespace Pavrel::Pretend {

void PtdRotationMimic::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (!m_mimicTarget)
        Platform::Log::Error("rotation mimic " + GetNode().Path() + ": m_mimicTarget: no node to follow");
    Mimic();
}

void PtdRotationMimic::UpdateComponent(float /*dt*/) { Mimic(); }

void PtdRotationMimic::Mimic() {
    // The reference is resolved anew each time, so a missing or destroyed target leaves the last
    // rotation standing.
    if (Platform::Node* target = m_mimicTarget.Get()) GetRect().SetRotation(target->GetRect().Rotation());
}

}  // namespace Pavrel::Pretend
