/*
 * Works with two tween chains: its own plays the reset tween once at init, and the owner's chain,
 * shared with the whole object, is stopped and plays it for each reset asked for by an event.
 * m_isReseting spans the time from that stop to the end callback, which sends the stored event.
 */
#include "pretend/components/animation/PtdTweensController.h"

#include "audio/SfxManager.h"
#include "platform/support/Log.h"
#include "pretend/PtdObject.h"
#include "pretend/components/sound/SfxManagerLookup.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdTweensController::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
    m_tweener.Add(GetNode(), true);
    m_isReseting = false;
    // The owner's chain is the one checked because resets started by events play there.
    if (PtdObject* owner = Owner(); owner && !owner->Tweener().GetExistingTween(m_tweenReset))
        Platform::Log::Error("tweens controller " + GetNode().Path() + ": m_tweenReset: no tween \"" +
                             m_tweenReset + "\" on the object; a reset never completes");
    m_tweener.PlayExistingTween({std::string_view(m_tweenReset)}, [] {});
}

void PtdTweensController::UpdateComponent(float dt) { m_tweener.Update(dt); }

bool PtdTweensController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    PtdObject* owner = Owner();
    if (!owner) return false;
    Tween::CTweenChainer& chainer = owner->Tweener();
    // A request that meets a priority tween is dropped, not queued.
    for (const std::string& id : m_tweensPriority)
        if (chainer.IsTweenPlaying(id)) return false;
    const TweensStopEvent* record = FirstMatching(m_tweensStopEvs, ev, scope);
    if (!record) return false;
    // a reset in progress reports the latest request's event
    m_afterResetEv = record->m_onStoppedEv;
    // If requests with events A and B arrive during one reset, the tween is not restarted and only
    // B is sent, once, at its end.
    if (m_isReseting) return true;
    if (m_StopSounds) StopSounds();
    m_isReseting = true;
    chainer.Stop();
    // The chain may outlive this component; a destroyed one sends nothing.
    chainer.PlayExistingTween({std::string_view(m_tweenReset)},
                              [self = Platform::Ref<PtdTweensController>(this)] {
                                  if (!self) return;
                                  // Cleared before the broadcast, which is delivered at once: an
                                  // answer that asks for another reset must start one, not join
                                  // the finished one.
                                  self->m_isReseting = false;
                                  self->BroadcastEvent(self->m_afterResetEv);
                              });
    return true;
}

void PtdTweensController::StopSounds() {
    if (!m_sfxManager) return;
    for (const std::string& name : m_soundsToStop) m_sfxManager->StopAudioByName(name, false, 0.0f);
}

}  // namespace Pavrel::Pretend
