/*
 * Tells whether two colliders' owners are directly parent and child; a hat on a doll counts only
 * while the doll has a parent too.
 */
#include "pretend/controllers/OnCollideData.h"

#include "pretend/controllers/ICollider.h"
#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {

bool OnCollideData::IsSticking(const ICollider* collider, const ICollider* otherCollider) {
    const PtdObject* dropped = collider ? collider->Owner() : nullptr;
    const PtdObject* other = otherCollider ? otherCollider->Owner() : nullptr;
    if (!dropped || !other || !dropped->Parent() || !other->Parent()) return false;
    return dropped->Parent() == other || other->Parent() == dropped;
}

}  // namespace Pavrel::Pretend
