#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

class PtdSystem;

// Silences the sound-effect voices on an event, sparing the game's current
// background music and, when filtered, the named sounds.
class PtdStopAllSfx : public PtdComponentActive {
public:
    // The base step; takes the sound-effect manager and the game system.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override {}
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    BaseReceiverEv m_onStopAllSfx;
    bool m_isFiltered = false;
    // clip names left playing when filtered (exact, letter case counts)
    std::vector<std::string> m_filteredSounds;
    PLATFORM_FIELDS_BASE(PtdStopAllSfx, PtdComponentActive, m_onStopAllSfx, m_isFiltered, m_filteredSounds)

private:
    // Every voice in pool order, at once, unless it holds the current music or a
    // filtered name.
    void StopAllSound();

    Audio::SfxManager* m_sfxManager = nullptr;
    PtdSystem* m_ptdSystem = nullptr;
};

}  // namespace Pavrel::Pretend
