#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/ISystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "tween/CTweenChainer.h"
#include "util/Timer.h"

namespace Pavrel::Pretend {
class PtdSystem;
}
namespace Pavrel::Serialization {
class GamePersisters;
}

namespace PrivacyPolicy {

class PrivacyPolicyPersister;

// The privacy-policy and terms screen of the very first start, on its own node;
// gone for good once accepted.
class PrivacyPolicyManager : public Platform::Behaviour, public Pavrel::Core::ISystem {
public:
    // the scale of a held button
    static constexpr float kPressedScale = 0.95f;

    ~PrivacyPolicyManager() override;

    void InitSystem() override {}
    void StartSystem(Pavrel::Core::PavrelEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int /*index*/) override {}

    // Pointer down and up on any of the buttons, while they are unlocked.
    void OnButtonPressed(Platform::Rect& rect);
    void OnButtonUnpressed(Platform::Rect& rect);
    void PPClick(Platform::Rect& rect);
    void TOSClick(Platform::Rect& rect);
    void AcceptClick(Platform::Rect& rect);

    bool IsLocked() const { return m_lockButton; }

    std::string m_privacyPolicyURL;
    std::string m_termsOfServiceURL;
    // seconds before the screen appears
    float m_appearDelay = 0.0f;
    // the screen's content, faded in by "tw_appear"
    Platform::Ref<Platform::Node> m_content;
    // the three buttons
    Platform::Ref<Platform::Node> m_privacyPolicyButton;
    Platform::Ref<Platform::Node> m_termsOfServiceButton;
    Platform::Ref<Platform::Node> m_acceptButton;
    PLATFORM_FIELDS(PrivacyPolicyManager, m_privacyPolicyURL, m_termsOfServiceURL, m_appearDelay, m_content,
                    m_privacyPolicyButton, m_termsOfServiceButton, m_acceptButton)

private:
    using Click = void (PrivacyPolicyManager::*)(Platform::Rect&);
    void Bind(Platform::Node* button, Click click);
    // Plays a chain of the screen; `done` runs once it has finished (at once
    // when the screen has no such chain).
    void PlayChain(const char* chain, void (PrivacyPolicyManager::*done)());
    void OnAppeared();
    void OnDisappeared();

    Pavrel::Pretend::PtdSystem* m_system = nullptr;
    Pavrel::Serialization::GamePersisters* m_gamePersisters = nullptr;
    PrivacyPolicyPersister* m_persister = nullptr;
    std::optional<Pavrel::Chrono::Timer> m_appearTimer;
    std::unique_ptr<Pavrel::Tween::CTweenChainer> m_tweener;
    // set by a finished chain; the tweener is dropped once its update is over
    bool m_dropTweener = false;
    bool m_lockButton = false;
};

}  // namespace PrivacyPolicy
