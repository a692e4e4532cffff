#pragma once
#include "platform/Behaviour.h"
#include "platform/Fields.h"

namespace Pavrel::UI {

// When it starts, clips its node's children to the node's image.
class UIMask : public Platform::Behaviour {
public:
    void Start() override;

    PLATFORM_NO_FIELDS()
};

}  // namespace Pavrel::UI
