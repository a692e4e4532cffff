#pragma once
#include <optional>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/visuals/ResizeableImage.h"
#include "pretend/events/BaseSenderEv.h"
#include "util/Timer.h"

namespace Pavrel::Pretend {

// Pressing and holding the object sends an event when the press starts, one each
// time the hold passes m_duration, and one at the release. The hold time restarts
// at every press unless m_isAdditive adds it up over presses.
class PtdPressable : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // seconds of hold before the exceed event
    float m_duration = 0.0f;
    bool m_hasStartPressEv = false;
    BaseSenderEv m_startPressEv;
    bool m_hasReleaseEv = false;
    BaseSenderEv m_releaseEv;
    bool m_hasExceedEv = false;
    bool m_isResetCounter = false;
    BaseSenderEv m_exceedDurationEv;
    ResizeableImage m_tapArea;
    bool m_isAdditive = false;
    PLATFORM_FIELDS_BASE(PtdPressable, PtdComponentActive, m_duration, m_hasStartPressEv, m_startPressEv,
                         m_hasReleaseEv, m_releaseEv, m_hasExceedEv, m_isResetCounter, m_exceedDurationEv,
                         m_tapArea, m_isAdditive)

private:
    void OnStartPress(Platform::Vec2 pos);
    // dt: seconds of one handler tick while the pointer is down
    void OnPress(float dt);
    void OnReleasePress(float totalPressTime);

    // none once an additive hold has fired without a restart
    std::optional<Chrono::Timer> m_timer;
};

}  // namespace Pavrel::Pretend
