#pragma once
#include <vector>

#include "core/CMessenger.h"
#include "core/ISystem.h"
#include "core/InterfaceRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace Pavrel::Core {

// The engine root: lives for the whole run, owns the systems, starts them, ticks
// them and tells them of every scene load. Only the first root becomes live; a
// root arriving with a later scene destroys itself.
class PavrelEngine : public Platform::Behaviour {
public:
    // The live engine root; none before the first one wakes and after it is gone.
    static PavrelEngine* Instance() { return s_instance; }

    // The first system in registration order that is a T; none when there is none.
    template <class T>
    T* GetSystem() const {
        for (const auto& system : m_systems)
            if (T* t = dynamic_cast<T*>(system.Get())) return t;
        return nullptr;
    }

    void AddGlobalObserver(Generic::IObserver<>* observer) { m_globalMessenger.AddObserver(observer); }
    bool RemoveGlobalObserver(Generic::IObserver<>* observer) {
        return m_globalMessenger.RemoveObserver(observer);
    }
    template <class T>
    void BroadcastGlobalEvent(const T& ev) const {
        m_globalMessenger.BroadcastMessage(ev);
    }

    // The platform wakes the root while its scene is being built, before any Start
    // of that scene: systems are created and started here.
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // One template per system, in registration order; each template's root node
    // carries the system behaviour.
    std::vector<Platform::Ref<Platform::Node>> m_systemTemplates;
    PLATFORM_FIELDS(PavrelEngine, m_systemTemplates)

private:
    void InitSystems();
    void InitSystem(Platform::Node& node);
    void OnSceneLoaded(int buildIndex);

    static inline PavrelEngine* s_instance = nullptr;
    std::vector<InterfaceRef<ISystem>> m_systems;
    Generic::CMessenger m_globalMessenger;
};

}  // namespace Pavrel::Core
