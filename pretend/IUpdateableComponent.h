#pragma once
#include "pretend/IComponent.h"

namespace Pavrel::Pretend {

// A component that wants the frame tick.
class IUpdateableComponent : public virtual IComponent {
public:
    // dt in seconds
    virtual void UpdateComponent(float dt) = 0;
};

}  // namespace Pavrel::Pretend
