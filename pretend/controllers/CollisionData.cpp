/*
 * Tests an overlap against a trigger's two id patterns, each with its own comparison; both must
 * fit, and no event is sent here.
 */
#include "pretend/controllers/CollisionData.h"

#include "core/StringExt.h"
#include "pretend/controllers/OnCollideData.h"

namespace Pavrel::Pretend {

bool CollisionData::Matches(const OnCollideData& data) const {
    return StringExt::Matches(data.m_colliderData.m_id, m_colliderId, m_comparisonCollider) &&
           StringExt::Matches(data.m_otherColliderData.m_id, m_otherColliderId, m_comparisonOther);
}

}  // namespace Pavrel::Pretend
