/*
 * Loads the acceptance flag or creates it as a first start, and writes it on request.
 */
#include "promo/privacy/PrivacyPolicyPersister.h"

#include "pretend/save/IDataSerializer.h"

namespace PrivacyPolicy {

void PrivacyPolicyPersister::Init(Pavrel::Serialization::IDataSerializer& serializer) {
    // Kept for the Save without arguments, which returns false until this is set.
    m_dataSerializer = &serializer;
    if (std::optional<PrivacyPolicyPersisterData> loaded =
            serializer.Load<PrivacyPolicyPersisterData>(kFileName)) {
        m_data = *loaded;
        return;
    }
    m_data = {};
    Save();
}

bool PrivacyPolicyPersister::Save() { return m_dataSerializer && m_dataSerializer->Save(m_data, kFileName); }

}  // namespace PrivacyPolicy
