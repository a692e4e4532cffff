#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/touch/IPuzzleSolveCondition.h"
#include "pretend/components/visuals/ResizeableImage.h"
#include "pretend/events/SenderEvents.h"
#include "util/Timer.h"

namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::Pretend {

// Each tap steps through a cycle of events, each with its sounds; the step
// reached is saved under "tap_idx" + id and can solve a puzzle.
class PtdTappable : public PtdComponentActive, public IUpdateableComponent, public IPuzzleSolveCondition {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;
    bool HasSolved() const override { return m_isPuzzleable && m_idx == m_puzzleableIdx; }

    // at least one step
    std::vector<TapSenderEv> m_tapData;
    // the step counted as shown on a fresh start; the first tap plays the next
    int32_t m_startIdx = 0;
    bool m_isPuzzleable = false;
    int32_t m_puzzleableIdx = 0;
    bool m_hasNextTapDelay = false;
    // seconds during which taps after an accepted one are ignored
    float m_delayTapTime = 0.0f;
    ResizeableImage m_tapArea;
    PLATFORM_FIELDS_BASE(PtdTappable, PtdComponentActive, m_tapData, m_startIdx, m_isPuzzleable,
                         m_puzzleableIdx, m_hasNextTapDelay, m_delayTapTime, m_tapArea)

private:
    void OnTap(Platform::Vec2 pos);

    // the step shown last
    int32_t m_idx = 0;
    Audio::SfxManager* m_sfxManager = nullptr;
    // running while taps are ignored
    std::optional<Chrono::Timer> m_tapDelayTimer;
};

}  // namespace Pavrel::Pretend
