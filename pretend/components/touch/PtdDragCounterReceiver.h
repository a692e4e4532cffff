#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

class PtdDragCounter;

// A spot that a drag-counter tool has to touch m_maxCounter times. Each count
// plays a tween of the spot's object; the spot does not count again until it ends.
class PtdDragCounterReceiver : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Counts one unless switched off, full or busy; `isPlayCountSfx` says whether it did.
    void IncCounter(const std::string& tweenName, bool& isPlayCountSfx);
    bool IsDone() const { return m_counter >= m_maxCounter; }
    void SetDragCounter(PtdDragCounter& dragCounter);
    // the area the tool must touch
    const Platform::Node& Area() const { return GetNode(); }

    BaseSenderEv m_evExceedCounter;
    std::vector<BaseReceiverEv> m_evResetCount;
    int32_t m_maxCounter = 0;
    PLATFORM_FIELDS_BASE(PtdDragCounterReceiver, PtdComponentActive, m_evExceedCounter, m_evResetCount,
                         m_maxCounter)

private:
    void OnCounted();

    Platform::Ref<PtdDragCounter> m_dragCounter;
    int32_t m_counter = 0;
    // the count tween runs
    bool m_isPlaying = false;
};

}  // namespace Pavrel::Pretend
