#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Pavrel::UI {

// When it starts, clips its node's children to the node's image.
class UIMask : public Platform::Behaviour {
public:
    void Start() override;

    PLATFORM_NO_FIELDS()
};

}  // namespace Pavrel::UI
