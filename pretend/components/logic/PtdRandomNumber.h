#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

// Sends an event whose id ends in a whole number drawn at random, on an event or
// when the scene starts. Every draw uses a fresh generator.
class PtdRandomNumber : public PtdComponentActive {
public:
    // The event sent: its id with the number appended, drawn from min to max, both included.
    struct RandomNumberSenderEv : BaseSenderEv {
        int32_t m_minNumber = 0;
        int32_t m_maxNumber = 0;
        PLATFORM_FIELDS_BASE(RandomNumberSenderEv, BaseSenderEv, m_minNumber, m_maxNumber)
    };
    struct RandomNumberEvent : BaseReceiverEv {
        RandomNumberSenderEv m_onRandomNumberEv;
        PLATFORM_FIELDS_BASE(RandomNumberEvent, BaseReceiverEv, m_onRandomNumberEv)
    };

    // the event id of the start draw, followed by the number
    static constexpr const char* kStartEventId = "ev_startrandom";

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<RandomNumberEvent> m_randomNumberEvs;
    bool m_randomOnStart = false;
    int32_t m_minNumber = 0;
    int32_t m_maxNumber = 0;
    PLATFORM_FIELDS_BASE(PtdRandomNumber, PtdComponentActive, m_randomNumberEvs, m_randomOnStart, m_minNumber,
                         m_maxNumber)

private:
    // none when the range is the wrong way round
    static std::optional<int32_t> Draw(int32_t min, int32_t max);
};

}  // namespace Pavrel::Pretend
