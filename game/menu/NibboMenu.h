#pragma once
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "game/menu/MenuStartSfx.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

namespace Platform {
class Node;
}
namespace Pavrel::Audio {
class SfxManager;
}
namespace Pavrel::InGameGallery {
class InGameGalleryManager;
}

namespace Pavrel::Game {

class NibboSystem;

// The menu scene's controller: greets the child, shows the sound and music
// switches and leads to play, the gallery and the maker's other apps.
class NibboMenu : public Platform::Behaviour, public Core::ISceneController {
public:
    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float /*dt*/) override {}
    void OnApplicationPause(bool isPaused) override;

    // button actions
    void ToGame();
    void OnMoreGames1();
    void ToggleSound();
    void ToggleBGM();
    void ShowGallery();

    // shown while sound effects are off
    Platform::Ref<Platform::Node> m_soundOffBtn;
    // shown while music is off
    Platform::Ref<Platform::Node> m_BGMOffBtn;
    std::vector<MenuStartSfx> m_onStartSfx;
    bool m_hideInterstitialInMenu = false;
    // the scene ToGame opens
    std::string m_defaultPlayScene;
    PLATFORM_FIELDS(NibboMenu, m_soundOffBtn, m_BGMOffBtn, m_onStartSfx, m_hideInterstitialInMenu,
                    m_defaultPlayScene)

private:
    void RefreshSoundMarker();
    void RefreshBGMMarker();

    NibboSystem* m_system = nullptr;
    InGameGallery::InGameGalleryManager* m_inGameGallery = nullptr;
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Pavrel::Game
