#pragma once
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/IComponent.h"

namespace Pavrel::Pretend {

// The plain component: an id, an owner and five life-cycle hooks that do nothing.
// Components derive from it (or from PtdComponentActive) and list their authored
// fields with PLATFORM_FIELDS_BASE(Type, Base, ...).
class PtdComponentBase : public Platform::Behaviour, public virtual IComponent {
public:
    const std::string& ComponentId() const override { return m_componentId; }
    void SetComponentId(std::string id) override { m_componentId = std::move(id); }
    PtdObject* Owner() const override;
    void SetOwner(PtdObject* owner) override;

    void InitComponent(Core::ISceneStarter& /*sceneStarter*/, IGameController& /*gameController*/) override {}
    void OnAwakeGame() override {}
    void OnStartGame() override {}
    void Reinit() override {}
    void OnLoaded() override {}

    PLATFORM_NO_FIELDS()

protected:
    PtdComponentBase() = default;

private:
    std::string m_componentId;
    // a behaviour handle: an owner that has been destroyed reads as none
    Platform::Ref<Platform::Behaviour> m_owner;
};

}  // namespace Pavrel::Pretend
