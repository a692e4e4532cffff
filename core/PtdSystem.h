#pragma once
#include <string>

#include "core/ISystem.h"
#include "core/OpenSceneCondition.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Pavrel::Pretend {

// Base of the game system: the store-flavour flag, the prompt switch and the
// open-scene hook. The four system calls do nothing here.
class PtdSystem : public Platform::Behaviour, public Core::ISystem {
public:
    void InitSystem() override {}
    void StartSystem(Core::PavrelEngine& /*gameEngine*/) override {}
    void UpdateSystem(float /*dt*/) override {}
    void OnChangeScene(int /*index*/) override {}
    // What OpenSceneConditions answers for `id`; true when none is set.
    virtual bool CanOpenScene(const std::string& id);
    // The music track the game system last started, which stopping every sound
    // effect spares; none here.
    virtual std::string GetCurrentBGM() const { return {}; }

    // none by default
    OpenSceneCondition OpenSceneConditions;
    // The build is for the Amazon store: the rate prompt and cross-promotion pick
    // their Amazon variants.
    bool IsAmazon = false;
    // The privacy-policy prompt shows only when this is set.
    bool m_active = false;
    PLATFORM_FIELDS(PtdSystem, IsAmazon, m_active)
};

}  // namespace Pavrel::Pretend
