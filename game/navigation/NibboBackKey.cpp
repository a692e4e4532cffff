/*
 * Polls the back and Escape keys each frame and handles a press at the first layer that applies.
 * Each branch returns, so one press closes one layer and never also leaves the scene.
 */
#include "game/navigation/NibboBackKey.h"

#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "pretend/PtdGameController.h"
#include "ui/GrownUpGate.h"

namespace Pavrel::Game {

void NibboBackKey::Update(float /*dt*/) {
    const Platform::Input& input = Platform::Engine::Current().GetInput();
    if (!input.GetKeyDown(Platform::Key::Escape) && !input.GetKeyDown(Platform::Key::Back)) return;
    if (UI::GrownUpGate* gate = UI::GrownUpGate::Opened()) {
        gate->Close();
        return;
    }
    auto* engine = Core::PavrelEngine::Instance();
    // Without an engine or gallery system the press falls through to the scene change.
    auto* gallery = engine ? engine->GetSystem<InGameGallery::InGameGalleryManager>() : nullptr;
    if (gallery && gallery->IsShown()) {
        gallery->Show(false);
        return;
    }
    if (Pretend::PtdGameController* game = m_gameController.Get()) game->ToScene(m_sceneId);
}

}  // namespace Pavrel::Game
