/*
 * Lets the first record that matches an event choose the navigator's scene; later records are not
 * tried.
 */
#include "game/cake/SelectedCakeController.h"

#include "game/cake/NavigatorTarget.h"

namespace Pavrel::Game {

bool SelectedCakeController::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const NextScene& record : m_sceneTrackEvs) {
        if (!record.Matches(ev, scope, false)) continue;
        SetNavigatorTarget(*this, m_navigation.Get(), record.m_nextSceneName);
        // The event counts as handled even when SetNavigatorTarget found no navigator record to
        // change.
        return true;
    }
    return false;
}

}  // namespace Pavrel::Game
