/*
 * Connects the menu scene to the engine's systems and carries out its button actions. The gallery
 * is looked up in InitSceneController, the game system and sound manager in StartSceneController,
 * and the actions use those cached pointers. A missing engine or system leaves its pointer null,
 * and the work that depends on it is skipped. The switches write to the game system, while their
 * markers are drawn from the sound manager's volumes.
 */
#include "game/menu/NibboMenu.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryManager.h"
#include "game/NibboSystem.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "ui/GrownUpGate.h"

namespace Pavrel::Game {

void NibboMenu::InitSceneController(Core::ISceneStarter& sceneStarter) {
    Core::PavrelEngine* engine = sceneStarter.Engine();
    m_inGameGallery = engine ? engine->GetSystem<InGameGallery::InGameGalleryManager>() : nullptr;
}

void NibboMenu::StartSceneController(Core::ISceneStarter& sceneStarter) {
    Core::PavrelEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<NibboSystem>() : nullptr;
    if (m_system) m_system->HideInterstitialInMenu(m_hideInterstitialInMenu);
    auto* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    m_sfxManager = audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
    // Both refreshes read m_sfxManager, so they have to follow its lookup.
    RefreshSoundMarker();
    RefreshBGMMarker();
    if (m_sfxManager)
        for (const MenuStartSfx& sfx : m_onStartSfx)
            m_sfxManager->PlaySound(sfx.m_sfxName, 1, sfx.m_delay, false);
}

void NibboMenu::OnApplicationPause(bool isPaused) {
    // Acts on entering the pause only, not on the resume call.
    if (isPaused && m_inGameGallery) m_inGameGallery->SaveDeletedFiles();
}

void NibboMenu::ToGame() {
    if (m_inGameGallery) m_inGameGallery->Clear();
    // Stops the greetings by name before the play scene is loaded.
    if (m_sfxManager)
        for (const MenuStartSfx& sfx : m_onStartSfx)
            m_sfxManager->StopAudioByName(sfx.m_sfxName, false, 0.0f);
    Platform::Engine::Current().LoadScene(m_defaultPlayScene);
}

void NibboMenu::OnMoreGames1() {
    if (m_system) UI::RequestOpenAddress(m_system->MoreGameLink());
}

void NibboMenu::ToggleSound() {
    if (m_system) m_system->SetIsSoundOn(!m_system->IsSoundOn());
    // The marker is drawn from the volume, not from the flag just set, so it follows the switch
    // only if SetIsSoundOn has changed the volume by the time it returns.
    RefreshSoundMarker();
}

void NibboMenu::ToggleBGM() {
    if (m_system) m_system->SetIsBGMOn(!m_system->IsBGMOn());
    RefreshBGMMarker();
}

void NibboMenu::ShowGallery() {
    if (m_inGameGallery) m_inGameGallery->Show(true);
}

void NibboMenu::RefreshSoundMarker() {
    // A volume of 0 or a missing sound manager shows the marker; 0.5 hides it.
    if (Platform::Node* marker = m_soundOffBtn.Get())
        marker->SetActive(!(m_sfxManager && m_sfxManager->Volume() > 0.0f));
}

void NibboMenu::RefreshBGMMarker() {
    if (Platform::Node* marker = m_BGMOffBtn.Get())
        marker->SetActive(!(m_sfxManager && m_sfxManager->BGMVolume() > 0.0f));
}

}  // namespace Pavrel::Game
