#pragma once
#include <memory>
#include <vector>

#include "core/ISystem.h"
#include "core/InterfaceRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "pretend/save/IDataSerializer.h"
#include "pretend/save/IPersister.h"

namespace Pavrel::Serialization {

// The persister registry: the persister behaviours placed on its node and below
// it, each with its own file, all loaded when the engine starts and all rewritten
// by SaveAll.
class GamePersisters : public Platform::Behaviour, public Core::ISystem {
public:
    GamePersisters();

    // Collects the persisters (inactive ones included, pre-order), runs Init on
    // each, then StartPersister on each.
    void InitSystem() override;
    void StartSystem(Core::PavrelEngine& /*gameEngine*/) override {}
    void UpdateSystem(float /*dt*/) override {}
    void OnChangeScene(int /*index*/) override {}

    // The first persister that is a T; none when there is none.
    template <class T>
    T* GetPersister() const {
        for (const auto& persister : m_persisters)
            if (T* t = dynamic_cast<T*>(persister.Get())) return t;
        return nullptr;
    }

    // Rewrites every file, in order; false when any write failed.
    bool SaveAll();

    PLATFORM_NO_FIELDS()

private:
    std::vector<InterfaceRef<IPersister<>>> m_persisters;
    std::unique_ptr<IDataSerializer> m_serializer;
};

}  // namespace Pavrel::Serialization
