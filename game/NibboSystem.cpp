/*
 * Chooses and starts the music tracks and switches the sound and music volumes. StartSystem looks
 * up the managers and applies the saved volumes before the first track plays; the other methods
 * work through the pointers it stored. OnChangeScene treats scene 0 as the menu and other indexes
 * as play scenes.
 */
#include "game/NibboSystem.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "platform/support/Log.h"
#include "pretend/save/GamePersisters.h"
#include "pretend/save/PtdPersister.h"
#include "promo/crosspromo/CrossPromoManager.h"

namespace Pavrel::Game {

void NibboSystem::StartSystem(Core::PavrelEngine& gameEngine) {
    PtdSystem::StartSystem(gameEngine);
    m_persisters = gameEngine.GetSystem<Serialization::GamePersisters>();
    m_ptdPersister = m_persisters ? m_persisters->GetPersister<Pretend::PtdPersister>() : nullptr;
    auto* audio = gameEngine.GetSystem<Audio::AudioSystem>();
    m_sfxManager = audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
    if (m_sfxManager) {
        if (m_ptdPersister) {
            m_sfxManager->SetVolume(m_ptdPersister->SoundVolume());
            m_sfxManager->SetBGMVolume(m_ptdPersister->BGMVolume());
        }
        m_sfxManager->SetBGMName(m_bgmMenu, m_bgmGame);
        // In one-music mode the game track would never be stopped by a scene
        // change and would sound under the menu track all game long.
        if (!m_isUsingOneBGM && !m_sfxManager->IsSoundPlaying(m_bgmGame)) PlayEndless(m_bgmGame);
    }
    // the cross-promotion pop-up counts as an advert: this game shows none
    m_crossPromoManager = gameEngine.GetSystem<CrossPromo::CrossPromoManager>();
    if (m_crossPromoManager) m_crossPromoManager->SetAdsStatus(false);
    StartRoutine(AdStartup());
}

void NibboSystem::OnChangeScene(int index) {
    PtdSystem::OnChangeScene(index);
    m_currentScene = index;
    if (m_sfxManager) {
        // With one music, the menu track serves every scene and is started only when it is not
        // already sounding, so a scene change does not restart it.
        if (m_isUsingOneBGM) {
            if (!m_sfxManager->IsSoundPlaying(m_bgmMenu)) {
                PlayEndless(m_bgmMenu);
                m_currentBGM = m_bgmMenu;
            }
        } else if (index != 0) {
            // Going from one play scene to another leaves the game track running; only the menu
            // track is stopped.
            m_sfxManager->StopAudioByName(m_bgmMenu, false, 0.0f);
            if (!m_sfxManager->IsSoundPlaying(m_bgmGame)) {
                PlayEndless(m_bgmGame);
                m_currentBGM = m_bgmGame;
            }
        } else {
            m_sfxManager->StopAudioByName(m_bgmGame, false, 0.0f);
            // every return to the menu starts its track afresh
            PlayEndless(m_bgmMenu);
            m_currentBGM = m_bgmMenu;
        }
    }
    // Play scenes always count; the menu counts unless HideInterstitialInMenu(true) was called.
    if (index != 0 || !m_hideInterstitialInMenu) IncrementAdCounter();
}

// Without a sound manager this reports off, and the setter does nothing.
bool NibboSystem::IsSoundOn() const { return m_sfxManager && m_sfxManager->Volume() > 0.0f; }

// Writes only 0 or 1: a volume of 0.4 switched off and on again comes back as 1. The persister is
// not updated here.
void NibboSystem::SetIsSoundOn(bool on) {
    if (m_sfxManager) m_sfxManager->SetVolume(on ? 1.0f : 0.0f);
}

bool NibboSystem::IsBGMOn() const { return m_sfxManager && m_sfxManager->BGMVolume() > 0.0f; }

void NibboSystem::SetIsBGMOn(bool on) {
    if (m_sfxManager) m_sfxManager->SetBGMVolume(on ? 1.0f : 0.0f);
}

void NibboSystem::ShowBanner(bool flag) { Platform::Log::Info(flag ? "show banner" : "hide banner"); }

// Only waits; nothing follows the delay.
Platform::Routine NibboSystem::AdStartup() { co_await Platform::WaitSeconds{kAdStartupDelay}; }

// Does not test m_sfxManager, so callers must have checked it first.
void NibboSystem::PlayEndless(const char* track) { m_sfxManager->PlaySound(track, -1, 0.0f, false); }

}  // namespace Pavrel::Game
