/*
 * Turns an event into a sound and a scene change, using the first record that matches. The
 * controller and the sound manager are looked up once at initialisation; without a sound manager
 * the scene still changes, only silently.
 */
#include "pretend/components/navigation/PtdNavigatorScene.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "pretend/IGameController.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdNavigatorScene::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_gameController = &gameController;
    if (Core::PavrelEngine* engine = Core::PavrelEngine::Instance())
        if (auto* audio = engine->GetSystem<Audio::AudioSystem>())
            m_sfxManager = audio->GetManager<Audio::SfxManager>();
}

bool PtdNavigatorScene::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // List order decides: later records that match the same event are ignored.
    const NavigatorSceneEv* record = FirstMatching(m_navSceneEvs, ev, scope);
    if (!record) return false;
    // An empty sound list skips the sound but not the scene change.
    if (m_sfxManager && !record->m_sfxs.empty()) m_sfxManager->PlaySound(record->m_sfxs);
    if (m_gameController) m_gameController->ToScene(record->m_sceneId);
    return true;
}

}  // namespace Pavrel::Pretend
