#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// An integer that events add to. After each change it can announce the new value
// (appended to an event id), that the value is at or above a maximum, and that it
// is zero. Starts at 0 in every scene; nothing is saved.
class PtdCounter : public PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    int32_t Value() const { return m_cur; }

    std::vector<CounterDeltaEv> m_deltaEvs;
    bool m_hasCountEv = false;
    // its event id is the prefix of the new value
    BaseSenderEv m_onCountedEv;
    std::vector<CounterMaxEv> m_maxEvs;
    bool m_hasMaxEv = false;
    int32_t m_maxCounter = 0;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasReachZeroEv = false;
    BaseSenderEv m_onReachZeroEv;
    PLATFORM_FIELDS_BASE(PtdCounter, PtdComponentActive, m_deltaEvs, m_hasCountEv, m_onCountedEv, m_maxEvs,
                         m_hasMaxEv, m_maxCounter, m_onExceedMaxEv, m_hasReachZeroEv, m_onReachZeroEv)

private:
    void Count(const CounterDeltaEv& delta);

    int32_t m_cur = 0;
};

}  // namespace Pavrel::Pretend
