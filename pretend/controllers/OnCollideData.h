#pragma once
#include "pretend/controllers/ColliderData.h"

namespace Pavrel::Pretend {

class ICollider;

// One found overlap: the dropped object's collider and area, and the collider and
// area it landed on.
struct OnCollideData {
    OnCollideData() = default;
    OnCollideData(ICollider* collider, ColliderData colliderData, ICollider* otherCollider,
                  ColliderData otherColliderData)
        : m_collider(collider),
          m_colliderData(std::move(colliderData)),
          m_otherCollider(otherCollider),
          m_otherColliderData(std::move(otherColliderData)) {}

    // False when either owner has no parent; otherwise whether one owner already
    // belongs to the other.
    bool IsSticking() const { return IsSticking(m_collider, m_otherCollider); }
    static bool IsSticking(const ICollider* collider, const ICollider* otherCollider);

    ICollider* m_collider = nullptr;
    ColliderData m_colliderData;
    ICollider* m_otherCollider = nullptr;
    ColliderData m_otherColliderData;
};

}  // namespace Pavrel::Pretend
