#pragma once
#include <string>
#include <string_view>

#include "pretend/events/BaseSenderEv.h"
#include "tests/pretend/ScenePlay.h"

namespace GameTesting {

// A player's session on a fixture scene of tests/data/game/scenes over the built
// content. "sender" broadcasts; "ear" notes every event as "ear.got:<id>@<scope>".
class GamePlay : public PretendTesting::ScenePlay {
protected:
    void LoadGame(std::string_view scene) {
        if (!m_engine) StartEngine();
        ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("game/scenes/" + std::string(scene) + ".json")));
        RunFrames(1);
        PretendTesting::Calls().clear();
    }
    // A second run of the game on the same storage folder.
    void RestartGame(std::string_view scene) {
        StopEngine();
        LoadGame(scene);
    }
    // A scene of the game's own content, by name.
    void LoadContent(std::string_view scene) {
        if (!m_engine) StartEngine();
        ASSERT_TRUE(m_engine->LoadSceneNow(scene));
        RunFrames(1);
        PretendTesting::Calls().clear();
    }
    // The screen point at the centre of the node's rect.
    Platform::Vec2 CentreOf(std::string_view path) const {
        Platform::Vec2 corners[4];
        NodeAt(path).GetRect().WorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    void TapNode(std::string_view path) { Tap(CentreOf(path)); }
    void Send(const std::string& senderId, const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(Pavrel::Pretend::BaseSenderEv(senderId, eventId));
    }
    // How often "ear" has heard the event since the calls were last cleared.
    static size_t Heard(const std::string& eventId) {
        return CallsStarting("ear.got:" + eventId + "@").size();
    }
};

}  // namespace GameTesting
