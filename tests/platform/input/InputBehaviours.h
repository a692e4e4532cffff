#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace Testing {

// Follows the pointer while it drags its node.
class DragFollower : public Platform::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    int m_begins = 0;
    int m_ends = 0;
    PLATFORM_NO_FIELDS()
};

// Counts the taps (clicks) on its node.
class TapCounter : public Platform::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    int m_taps = 0;
    PLATFORM_NO_FIELDS()
};

void RegisterInputBehaviours();

}  // namespace Testing
