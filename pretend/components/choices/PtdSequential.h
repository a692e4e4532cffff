#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdObject.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// Shows a list of objects one at a time, stepping forward and back on events: the
// new step plays its start tween, the old one its done tween and is hidden once
// its tweens are idle. Stepping past the last object sends the last event.
class PtdSequential : public PtdComponentActive, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // The current or the previous step object plays both its start and its done tween.
    bool IsPlaying() const;
    // 0 ... number of steps; the number of steps means past the last one
    int32_t CurrentStep() const { return m_curSeqIdx; }

    std::vector<Platform::Ref<PtdObject>> m_sequences;
    std::string m_startTweenId;
    std::string m_doneTweenId;
    std::vector<SequentialEv> m_nextEvs;
    std::vector<SequentialEv> m_prevEvs;
    bool m_hasLastEv = false;
    BaseSenderEv m_onLastEv;
    PLATFORM_FIELDS_BASE(PtdSequential, PtdComponentActive, m_sequences, m_startTweenId, m_doneTweenId,
                         m_nextEvs, m_prevEvs, m_hasLastEv, m_onLastEv)

private:
    void PlaySequence();
    void SetNextStep();
    void SetPrevStep();
    bool PlaysBoth(PtdObject* step) const;

    Platform::Ref<PtdObject> m_cur;
    Platform::Ref<PtdObject> m_prev;
    int32_t m_curSeqIdx = 0;
};

}  // namespace Pavrel::Pretend
