#pragma once
#include <vector>

#include "tween/CTweenMove.h"
#include "tween/TweenBehaviour.h"

namespace Pavrel::Tween {

// Moves a node's (or m_otherTarget's) anchored position through authored entries.
class TweenMove : public TweenBehaviour<CTweenMove> {
public:
    std::vector<MoveData> m_moveData;

    // Replaces the tween; it shares m_moveData.
    void Setup() override {
        m_tween = std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, Target(), &m_moveData, m_loopData);
    }

    PLATFORM_FIELDS(TweenMove, m_tweenData, m_type, m_moveData, m_loopData)
};

}  // namespace Pavrel::Tween
