/*
 * Plays a number as a single lerp between two stored ends, built anew from the data on each Play.
 */
#include "tween/CTweenNumber.h"

namespace Pavrel::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, Platform::Node& node, NumberData data,
                           LoopData loop)
    : CTweenBase(type, node, std::move(id), loop), m_data(std::move(data)) {
    // The base's own verdict comes first, so a tween it has already turned down is not rejected a
    // second time.
    if (IsValid() && !m_data.m_timeData) Reject(node, "it has no time data");
}

void CTweenNumber::Play() {
    if (!IsValid()) return;
    m_tween.Play(TweenLerpData(m_data.m_from, m_data.m_to,
                               TweenData(TweenType::To, m_data.m_easeType, m_data.m_timeData)),
                 m_loop);
}

}  // namespace Pavrel::Tween
