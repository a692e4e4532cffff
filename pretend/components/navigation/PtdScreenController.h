#pragma once
#include "core/ISceneController.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Parts.h"

namespace Pavrel::Pretend {

// Fits a play scene to screens of a small height-to-width ratio (tablets): at a
// ratio of 1.5 or less the canvas switches its screen matching and the main
// group widens by 11 %.
class PtdScreenController : public Platform::Behaviour, public Core::ISceneController {
public:
    // height / width at or below which the screen counts as wide
    static constexpr float kWideRatio = 1.5f;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnApplicationPause(bool) override {}

    // the scene canvas (its screen scaler)
    Platform::Ref<Platform::Node> m_canvasScaler;
    Platform::ScaleMatch m_screenModeIphoneX = Platform::ScaleMatch::Expand;
    // the node of the rectangular clip mask to switch on
    Platform::Ref<Platform::Node> m_mainMask;
    Platform::Ref<Platform::Node> m_gameMainGroup;
    PLATFORM_FIELDS(PtdScreenController, m_canvasScaler, m_screenModeIphoneX, m_mainMask, m_gameMainGroup)
};

}  // namespace Pavrel::Pretend
