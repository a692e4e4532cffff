/*
 * Draws whole numbers and broadcasts them as the tail of an event id, once at game start if asked
 * and again for each received event that matches a record. InitComponent only reports reversed
 * ranges; Draw refuses them again at run time, so such a range sends nothing.
 */
#include "pretend/components/logic/PtdRandomNumber.h"

#include <random>
#include <string>

#include "platform/scene/Node.h"
#include "platform/support/Random.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/events/EventMatch.h"
#include "util/MathExtensions.h"

namespace Pavrel::Pretend {

void PtdRandomNumber::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    const auto check = [this](int32_t min, int32_t max, const std::string& field) {
        if (min > max) AuthoredFault(*this, field, "lowest above highest; nothing is drawn");
    };
    // The start range is checked only when the start draw is on, since nothing else reads it.
    if (m_randomOnStart) check(m_minNumber, m_maxNumber, "m_minNumber");
    for (size_t i = 0; i < m_randomNumberEvs.size(); ++i) {
        const RandomNumberSenderEv& s = m_randomNumberEvs[i].m_onRandomNumberEv;
        check(s.m_minNumber, s.m_maxNumber,
              "m_randomNumberEvs[" + std::to_string(i) + "].m_onRandomNumberEv.m_minNumber");
    }
}

// Equal bounds are valid and give that one number; 1 to 3 can give 1, 2 or 3.
std::optional<int32_t> PtdRandomNumber::Draw(int32_t min, int32_t max) {
    if (min > max) return std::nullopt;
    std::mt19937 generator = MathExtensions::GetRandom();
    return Platform::Random::UniformInt(generator, min, max);
}

void PtdRandomNumber::OnStartGame() {
    if (!m_randomOnStart || !IsActive()) return;
    // A draw of 7 is sent as "ev_startrandom7", with the node's name as sender.
    if (const std::optional<int32_t> n = Draw(m_minNumber, m_maxNumber))
        BroadcastEvent(BaseSenderEv(GetNode().Name(), kStartEventId + std::to_string(*n)));
}

bool PtdRandomNumber::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Only the first matching record answers, so the order of the list matters when patterns
    // overlap.
    const RandomNumberEvent* record = FirstMatching(m_randomNumberEvs, ev, scope);
    if (!record) return false;
    const RandomNumberSenderEv& s = record->m_onRandomNumberEv;
    if (const std::optional<int32_t> n = Draw(s.m_minNumber, s.m_maxNumber))
        BroadcastEvent(BaseSenderEv(s.m_senderId, s.m_eventId + std::to_string(*n)));
    // True means that a record matched, even when its reversed range sent nothing.
    return true;
}

}  // namespace Pavrel::Pretend
