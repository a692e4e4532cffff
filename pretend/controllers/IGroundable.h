#pragma once
#include "pretend/IComponent.h"

namespace Pavrel::Pretend {

class IGravityable;

// A ground that falling objects land on.
class IGroundable : public virtual IComponent {
public:
    // True when the falling object's GroundBound touches this ground.
    virtual bool IsGrounded(IGravityable& gravityable) = 0;
};

}  // namespace Pavrel::Pretend
