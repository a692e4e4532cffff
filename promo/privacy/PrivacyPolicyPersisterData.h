#pragma once
#include "platform/scene/Fields.h"

namespace PrivacyPolicy {

// The content of "privacypolicy.txt".
struct PrivacyPolicyPersisterData {
    // the policy has not been accepted yet
    bool m_firstStart = true;
    PLATFORM_FIELDS(PrivacyPolicyPersisterData, m_firstStart)
};

}  // namespace PrivacyPolicy
