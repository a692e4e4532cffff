#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// Plays sounds together with a named tween of its object (or stops that tween)
// and reports when the tween is done. The last tween played is saved in the
// object's record, so a reloaded scene shows its end state at once. At most one
// per node.
class PtdAudioVisual : public PtdComponentActive {
public:
    // The base step; takes the sound-effect manager and plays the start tweens.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The base step; the saved last tween jumps to its end, with everything else
    // pending on the object's chain.
    void OnLoaded() override;

    std::vector<AudioVisualEv> m_audioVisualEvs;
    // tweens of the object played at initialisation
    std::vector<std::string> m_onStartTweenIds;
    PLATFORM_FIELDS_BASE(PtdAudioVisual, PtdComponentActive, m_audioVisualEvs, m_onStartTweenIds)

private:
    void PlayAudioVisual(const AudioVisualEv& record);
    // "last_tween" + ComponentId
    std::string LastTweenKey() const;
    // One error line for each authored tween id that no tween of the object carries.
    void CheckTweenIds() const;

    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Pavrel::Pretend
