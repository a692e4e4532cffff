#pragma once
#include <vector>

#include "pretend/controllers/ColliderData.h"
#include "pretend/IActiveComponent.h"

namespace Pavrel::Pretend {

struct OnCollideData;

// A component with areas that dropped objects are tested against.
class ICollider : public virtual IActiveComponent {
public:
    virtual const std::vector<ColliderData>& Colliders() const = 0;
    // True when this collider has a trigger for the overlap (and has sent its event).
    virtual bool ShouldCollide(const OnCollideData& collideData) = 0;
};

}  // namespace Pavrel::Pretend
