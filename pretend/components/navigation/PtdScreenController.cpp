/*
 * Adapts the scene to the screen's shape once, when the scene controller is initialised;
 * unassigned nodes are skipped.
 */
#include "pretend/components/navigation/PtdScreenController.h"

#include "platform/Engine.h"
#include "platform/scene/Rect.h"

namespace Pavrel::Pretend {

void PtdScreenController::InitSceneController(Core::ISceneStarter&) {
    if (m_mainMask && m_mainMask->rectMask) m_mainMask->rectMask->enabled = true;
    const Platform::Vec2 screen = Platform::Engine::Current().ScreenSize();
    // The mask is already on for every screen; 1080 by 1920 gives 1.78 and stops here, 1536 by
    // 2048 gives 1.33 and goes on.
    if (screen.x <= 0 || screen.y / screen.x > kWideRatio) return;
    if (m_canvasScaler && m_canvasScaler->scaler) m_canvasScaler->scaler->match = m_screenModeIphoneX;
    if (m_gameMainGroup) m_gameMainGroup->GetRect().SetLocalScale({1.11f, 1, 1});
}

}  // namespace Pavrel::Pretend
