/*
 * Advances a stored step through a list of scenes each time a matching event arrives. The step is
 * read from and written back to the persister found in InitComponent, so events do nothing until
 * that lookup has succeeded. Each step sends its own event, points the navigator at its scene and
 * stores the step that follows.
 */
#include "game/cake/SecondCakeController.h"

#include "game/cake/FrilettePersister.h"
#include "game/cake/FrilettePersisterLookup.h"
#include "game/cake/NavigatorTarget.h"
#include "platform/scene/Node.h"
#include "platform/support/Log.h"

namespace Pavrel::Game {

void SecondCakeController::InitComponent(Core::ISceneStarter& sceneStarter,
                                         Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindFrilettePersister(sceneStarter);
    // Too few events is only reported: the steps without one still change the scene. Surplus
    // events are neither reported nor sent.
    if (m_sceneTrackEvs.m_onSecondCakeCount.size() < m_sceneTrackEvs.m_sceneName.size())
        Platform::Log::Error(GetNode().Path() + ": m_sceneTrackEvs.m_onSecondCakeCount: " +
                             std::to_string(m_sceneTrackEvs.m_onSecondCakeCount.size()) + " events for " +
                             std::to_string(m_sceneTrackEvs.m_sceneName.size()) + " scenes");
}

bool SecondCakeController::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_persister || !m_sceneTrackEvs.Matches(ev, scope, false)) return false;
    const std::vector<std::string>& scenes = m_sceneTrackEvs.m_sceneName;
    if (scenes.empty()) return false;
    // a step past the list (the list shortened since) starts the sequence again
    int32_t step = m_persister->GetCake2Count();
    if (step < 0 || size_t(step) >= scenes.size()) step = 0;
    if (size_t(step) < m_sceneTrackEvs.m_onSecondCakeCount.size())
        BroadcastEvent(m_sceneTrackEvs.m_onSecondCakeCount[size_t(step)]);
    SetNavigatorTarget(*this, m_navigation.Get(), scenes[size_t(step)]);
    // Wraps after the last scene: with three scenes the stored step goes 0, 1, 2, 0.
    m_persister->SetCake2Count(size_t(step) + 1 == scenes.size() ? 0 : step + 1);
    return false;
}

}  // namespace Pavrel::Game
