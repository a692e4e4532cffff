#pragma once
#include <vector>

#include "audio/IAudioManager.h"
#include "core/ISystem.h"
#include "core/InterfaceRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Pavrel::Audio {

// The engine system of sound: collects the audio managers of its subtree once
// and passes them the frame ticks and scene changes. Its node lives on the
// engine root, so voices sound on across scene loads.
class AudioSystem : public Platform::Behaviour, public Core::ISystem {
public:
    PLATFORM_NO_FIELDS()

    void InitSystem() override;
    void StartSystem(Core::PavrelEngine&) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // The first manager, in tree order, that is a T; none when there is none.
    template <class T>
    T* GetManager() const {
        for (const auto& manager : m_audioManagers)
            if (T* t = dynamic_cast<T*>(manager.Get())) return t;
        return nullptr;
    }

private:
    std::vector<InterfaceRef<IAudioManager>> m_audioManagers;
};

}  // namespace Pavrel::Audio
