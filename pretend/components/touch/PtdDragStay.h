#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/components/touch/PtdDraggable.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Pretend {

// Counts how often the dragged object is rubbed over a target object: a rub
// counts when the two overlap and the target's rub tween is not playing.
class PtdDragStay : public PtdDraggable {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    Platform::Ref<PtdObject> m_target;
    // the target's tween played on each counted rub
    std::string m_onCollidingTweenId;
    int32_t m_maxCount = 0;
    bool m_hasExceedMaxEv = false;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasCounterEv = false;
    BaseSenderEv m_onIncrementedEv;
    // its event id gets the count appended
    bool m_hasCounterWithNumberEv = false;
    BaseSenderEv m_onIncrementedWithNumberEv;
    bool m_hasResetCounterEv = false;
    BaseReceiverEv m_onResetCounterEv;
    PLATFORM_FIELDS_BASE(PtdDragStay, PtdDraggable, m_target, m_onCollidingTweenId, m_maxCount,
                         m_hasExceedMaxEv, m_onExceedMaxEv, m_hasCounterEv, m_onIncrementedEv,
                         m_hasCounterWithNumberEv, m_onIncrementedWithNumberEv, m_hasResetCounterEv,
                         m_onResetCounterEv)

protected:
    void OnSwiping(const UI::SwipeEventData& ev) override;
    bool CheckAuthoring() override;

private:
    // rubs counted so far
    int32_t m_counter = 0;
};

}  // namespace Pavrel::Pretend
