#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "tween/CTweenChainer.h"

namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// Puts its object back into its rest pose on an event: stops every running
// tween of the object, optionally silences some sounds, plays the reset tween
// and reports its end with the latest request's event. Requests are ignored
// while a priority tween plays.
class PtdTweensController : public PtdComponentActive, public IUpdateableComponent {
public:
    // Sent when a reset has finished.
    struct OnStoppedSenderEv : BaseSenderEv {
        OnStoppedSenderEv() = default;
        OnStoppedSenderEv(const OnStoppedSenderEv&) = default;
        OnStoppedSenderEv& operator=(const OnStoppedSenderEv&) = default;
        PLATFORM_FIELDS_INHERIT(BaseSenderEv)
    };
    struct TweensStopEvent : BaseReceiverEv {
        OnStoppedSenderEv m_onStoppedEv;
        PLATFORM_FIELDS_BASE(TweensStopEvent, BaseReceiverEv, m_onStoppedEv)
    };

    // The base step; its own chain over the node and its descendants plays the
    // reset tween, so the object starts in its rest pose.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Advances the own chain, switched on or off.
    void UpdateComponent(float dt) override;

    std::vector<TweensStopEvent> m_tweensStopEvs;
    std::string m_tweenReset;
    bool m_StopSounds = false;
    // clip names stopped at once at a reset
    std::vector<std::string> m_soundsToStop;
    // tween ids that block resets while they play
    std::vector<std::string> m_tweensPriority;
    PLATFORM_FIELDS_BASE(PtdTweensController, PtdComponentActive, m_tweensStopEvs, m_tweenReset, m_StopSounds,
                         m_soundsToStop, m_tweensPriority)

private:
    void StopSounds();

    Tween::CTweenChainer m_tweener;
    OnStoppedSenderEv m_afterResetEv;
    Audio::SfxManager* m_sfxManager = nullptr;
    bool m_isReseting = false;
};

}  // namespace Pavrel::Pretend
