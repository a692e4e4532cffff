#pragma once
#include <string>

#include "core/ComparisonType.h"
#include "platform/scene/Fields.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

struct OnCollideData;

// A trigger of a collider: patterns on the dropped object's area id and on the id
// of the area it landed on (always the dropped side first, whichever collider owns
// the trigger), and the event to send.
struct CollisionData {
    CollisionData() = default;
    CollisionData(std::string colliderId, std::string otherId)
        : m_colliderId(std::move(colliderId)), m_otherColliderId(std::move(otherId)) {}

    bool Matches(const OnCollideData& data) const;

    std::string m_colliderId;
    ComparisonType m_comparisonCollider = ComparisonType::Match;
    std::string m_otherColliderId;
    ComparisonType m_comparisonOther = ComparisonType::Match;
    BaseSenderEv m_senderEv;
    PLATFORM_FIELDS(CollisionData, m_colliderId, m_comparisonCollider, m_otherColliderId, m_comparisonOther,
                    m_senderEv)
};

}  // namespace Pavrel::Pretend
