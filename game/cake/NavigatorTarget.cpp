/*
 * Writes a new scene id into the first record of a navigator's event list and leaves later records
 * alone; SecondCakeController calls it on each step it takes.
 */
#include "game/cake/NavigatorTarget.h"

#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "pretend/components/navigation/PtdNavigatorScene.h"

namespace Pavrel::Game {

void SetNavigatorTarget(const Pretend::PtdComponentBase& owner, Pretend::PtdNavigatorScene* navigation,
                        const std::string& sceneId) {
    // The emptiness test must come before front(), which is undefined on an empty vector.
    if (!navigation || navigation->m_navSceneEvs.empty()) {
        Platform::Log::Error(owner.GetNode().Path() + ": m_navigation: no navigator record to point at \"" +
                             sceneId + "\"");
        return;
    }
    navigation->m_navSceneEvs.front().m_sceneId = sceneId;
}

}  // namespace Pavrel::Game
