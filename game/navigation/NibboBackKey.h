#pragma once
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/PtdGameController.h"

namespace Pavrel::Game {

// The back key (Escape on desktop) closes what is open over the scene, topmost
// first: a grown-up gate, else the gallery; with nothing open it leaves a play
// scene for the menu through its game controller, so the scene is saved as when
// the child leaves by a button. Without a game controller (the menu) it only closes.
class NibboBackKey : public Platform::Behaviour {
public:
    void Update(float dt) override;

    Platform::Ref<Pretend::PtdGameController> m_gameController;
    // the scene the back key opens
    std::string m_sceneId = "menu";
    PLATFORM_FIELDS(NibboBackKey, m_gameController, m_sceneId)
};

}  // namespace Pavrel::Game
