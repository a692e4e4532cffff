#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/ISystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "tween/CTweenChainer.h"

namespace Pavrel::Audio {
class SfxManager;
}
namespace Pavrel::Pretend {
class PtdSystem;
}
namespace Pavrel::Serialization {
class GamePersisters;
}

namespace RateGameSystem {

class RatePersister;

// Asks the player to rate the game once enough events have been counted, and
// stops asking once the player has answered.
class RateGameManager : public Platform::Behaviour, public Pavrel::Core::ISystem {
public:
    // the names the answer buttons carry
    static constexpr const char* kYes = "ok";
    static constexpr const char* kNo = "no";

    ~RateGameManager() override;

    void InitSystem() override {}
    void StartSystem(Pavrel::Core::PavrelEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int /*index*/) override {}

    bool IsExceedCounter() const;
    // With checkCounter, only once the counter has reached m_showCounter; the
    // counter starts again from 0.
    void Show(bool checkCounter);
    void Hide();
    // "ok" and "no" answer for good ("ok" also opens the store); any other
    // button only closes the prompt.
    void OnButtonPress(const std::string& buttonName);
    // Written with the next save of all persisters.
    void AddCount();

    Platform::Ref<Platform::Node> m_viewObj;
    Platform::Ref<Platform::Node> m_buttonClose;
    Platform::Ref<Platform::Node> m_buttonYes;
    Platform::Ref<Platform::Node> m_buttonNo;
    int32_t m_showCounter = 0;
    std::string m_rateGameUrlIOS;
    std::string m_rateGameUrlAndroid;
    std::string m_rateGameUrlAmazon;
    PLATFORM_FIELDS(RateGameManager, m_viewObj, m_buttonClose, m_buttonYes, m_buttonNo, m_showCounter,
                    m_rateGameUrlIOS, m_rateGameUrlAndroid, m_rateGameUrlAmazon)

private:
    void OnAnswered(const std::string& buttonName);

    Pavrel::Pretend::PtdSystem* m_system = nullptr;
    std::unique_ptr<Pavrel::Tween::CTweenChainer> m_buttonPressTweener;
    std::unique_ptr<Pavrel::Tween::CTweenChainer> m_visibilityTweener;
    Pavrel::Audio::SfxManager* m_sfxManager = nullptr;
    Pavrel::Serialization::GamePersisters* m_gamePersisters = nullptr;
    RatePersister* m_persister = nullptr;
    std::string m_url;
};

}  // namespace RateGameSystem
