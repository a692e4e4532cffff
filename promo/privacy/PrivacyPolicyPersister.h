#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "pretend/save/IPersister.h"
#include "promo/privacy/PrivacyPolicyPersisterData.h"

namespace PrivacyPolicy {

// Whether the privacy policy has been accepted, in "privacypolicy.txt". Written
// only when created and on acceptance, never by the save of all persisters.
class PrivacyPolicyPersister : public Platform::Behaviour,
                               public Pavrel::Serialization::IPersister<PrivacyPolicyPersisterData> {
public:
    static constexpr const char* kFileName = "privacypolicy.txt";

    // Loads the file; without one writes a first start at once.
    void Init(Pavrel::Serialization::IDataSerializer& serializer) override;
    bool Save(Pavrel::Serialization::IDataSerializer& /*serializer*/) override { return true; }
    void Reset(Pavrel::Serialization::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Pavrel::Serialization::GamePersisters& /*persisters*/) override {}
    // Writes the file; false when that failed.
    bool Save();

    bool FirstStart() const { return m_data.m_firstStart; }
    void SetFirstStart(bool firstStart) { m_data.m_firstStart = firstStart; }

    PLATFORM_NO_FIELDS()

private:
    PrivacyPolicyPersisterData m_data;
    Pavrel::Serialization::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace PrivacyPolicy
