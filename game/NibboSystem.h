#pragma once
#include <cstdint>
#include <string>

#include "core/PtdSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Routine.h"

namespace Pavrel::Audio {
class SfxManager;
}
namespace Pavrel::Serialization {
class GamePersisters;
}
namespace Pavrel::Pretend {
class PtdPersister;
}
namespace CrossPromo {
class CrossPromoManager;
}

namespace Pavrel::Game {

// The game's own system: picks the music of every scene, holds the sound and
// music switches and the addresses of the maker's other apps. The two music
// tracks are endless sound-effect voices, so they play on across scene loads.
class NibboSystem : public Pretend::PtdSystem {
public:
    static constexpr const char* m_bgmMenu = "bg_kids_menu";
    static constexpr const char* m_bgmGame = "bg_kids_gameplay";
    // seconds the advert start-up waits before it ends
    static constexpr float kAdStartupDelay = 0.5f;

    void StartSystem(Core::PavrelEngine& gameEngine) override;
    void UpdateSystem(float /*dt*/) override {}
    void OnChangeScene(int index) override;
    bool CanOpenScene(const std::string& /*id*/) override { return true; }

    // Sound effects are heard: the sound-effect volume is above 0.
    bool IsSoundOn() const;
    void SetIsSoundOn(bool on);
    // Music is heard: the music volume is above 0.
    bool IsBGMOn() const;
    void SetIsBGMOn(bool on);
    // The store page of the maker's other apps for this build's store.
    const std::string& MoreGameLink() const { return IsAmazon ? MoreAmazon : MoreAndroid1; }
    std::string GetCurrentBGM() const override { return m_currentBGM; }
    int32_t CurrentScene() const { return m_currentScene; }

    // Advert hooks: this game shows no adverts, so they only record or log.
    void IncrementAdCounter() {}
    void ShowBanner(bool flag);
    void HideInterstitialInMenu(bool isHide) { m_hideInterstitialInMenu = isHide; }

    // store pages of the maker's other apps; the game system template authors them
    std::string MoreAndroid1;
    std::string MoreIOS1;
    std::string MoreAmazon;
    // the interstitial every this many play scenes; adverts are off in this game
    int32_t m_interstitialFrequency = 3;
    bool m_isUsingOneBGM = false;
    PLATFORM_FIELDS_BASE(NibboSystem, Pretend::PtdSystem, MoreAndroid1, MoreIOS1, MoreAmazon,
                         m_interstitialFrequency, m_isUsingOneBGM)

private:
    Platform::Routine AdStartup();
    void PlayEndless(const char* track);

    Audio::SfxManager* m_sfxManager = nullptr;
    Serialization::GamePersisters* m_persisters = nullptr;
    Pretend::PtdPersister* m_ptdPersister = nullptr;
    CrossPromo::CrossPromoManager* m_crossPromoManager = nullptr;
    bool m_hideInterstitialInMenu = false;
    int32_t m_currentScene = 0;
    std::string m_currentBGM;
};

}  // namespace Pavrel::Game
