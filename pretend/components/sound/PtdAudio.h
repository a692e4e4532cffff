#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// Plays sounds when an event arrives: the first matching record plays its
// sounds in order.
class PtdAudio : public PtdComponentActive {
public:
    // The base step; takes the sound-effect manager.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<AudioEv> m_audioEvs;
    PLATFORM_FIELDS_BASE(PtdAudio, PtdComponentActive, m_audioEvs)

private:
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Pavrel::Pretend
