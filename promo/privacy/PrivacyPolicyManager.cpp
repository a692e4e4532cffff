/*
 * Runs the first-start policy screen as a sequence. StartSystem decides whether it shows at all,
 * UpdateSystem waits out the delay and plays the appear chain, and AcceptClick stores the
 * acceptance and plays the disappear chain, whose callback switches the node off. m_lockButton is
 * set during the delay and both chains, and every button handler checks it. The chain callbacks
 * only flag the tweener for dropping; UpdateSystem destroys it.
 */
#include "promo/privacy/PrivacyPolicyManager.h"

#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "pretend/save/GamePersisters.h"
#include "promo/privacy/PrivacyPolicyPersister.h"
#include "ui/GrownUpGate.h"
#include "util/RectExtensions.h"

namespace PrivacyPolicy {

PrivacyPolicyManager::~PrivacyPolicyManager() {
    // The relay handlers capture this, so they must go before the object does; Bind registered
    // them under the same key.
    for (const auto* button : {&m_privacyPolicyButton, &m_termsOfServiceButton, &m_acceptButton})
        if (Platform::Node* node = button->Get(); node && node->relay) node->relay->Remove(this);
}

void PrivacyPolicyManager::StartSystem(Pavrel::Core::PavrelEngine& engine) {
    m_system = engine.GetSystem<Pavrel::Pretend::PtdSystem>();
    m_gamePersisters = engine.GetSystem<Pavrel::Serialization::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<PrivacyPolicyPersister>() : nullptr;
    if (!m_persister)
        Platform::Log::Error(
            "privacy policy : " + GetNode().Path() +
            ": no PrivacyPolicyPersister under the persister registry; the screen never shows");
    Bind(m_privacyPolicyButton.Get(), &PrivacyPolicyManager::PPClick);
    Bind(m_termsOfServiceButton.Get(), &PrivacyPolicyManager::TOSClick);
    Bind(m_acceptButton.Get(), &PrivacyPolicyManager::AcceptClick);
    // The screen needs a persister that still reports a first start and an active PtdSystem; if
    // one of these is lacking, the node is switched off and no timer starts.
    if (!m_persister || !m_persister->FirstStart() || !m_system || !m_system->m_active) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    if (Platform::Node* content = m_content.Get()) {
        // The node is already active during the delay, so the content is made fully transparent
        // until "tw_appear" fades it in.
        if (!content->alphaGroup) content->alphaGroup.emplace();
        content->alphaGroup->alpha = 0.0f;
    }
    m_appearTimer.emplace(m_appearDelay);
    m_lockButton = true;
}

void PrivacyPolicyManager::Bind(Platform::Node* button, Click click) {
    if (!button) return;
    if (!button->relay) button->relay.emplace();
    // Only these three kinds are subscribed, which is why the handler's last branch can take
    // whatever is left as a click.
    const uint8_t kinds = Platform::PointerMask(Platform::PointerKind::Down) |
                          Platform::PointerMask(Platform::PointerKind::Up) |
                          Platform::PointerMask(Platform::PointerKind::Click);
    button->relay->Add(this, kinds,
                       [this, button, click](Platform::PointerKind kind, const Platform::PointerEvent&) {
                           Platform::Rect& rect = button->GetRect();
                           if (kind == Platform::PointerKind::Down)
                               OnButtonPressed(rect);
                           else if (kind == Platform::PointerKind::Up)
                               OnButtonUnpressed(rect);
                           else
                               (this->*click)(rect);
                       });
}

void PrivacyPolicyManager::UpdateSystem(float dt) {
    // The timer is cleared as soon as UpdateTimer returns false, so the appear chain starts once.
    // The new tweener then gets its first update in this same call.
    if (m_appearTimer && !m_appearTimer->UpdateTimer(dt)) {
        m_appearTimer.reset();
        PlayChain("tw_appear", &PrivacyPolicyManager::OnAppeared);
    }
    if (m_tweener) m_tweener->Update(dt);
    // Checked after Update has returned: a callback that reset the tweener itself could destroy it
    // while its own Update was still running.
    if (m_dropTweener) {
        m_dropTweener = false;
        m_tweener.reset();
    }
}

void PrivacyPolicyManager::PlayChain(const char* chain, void (PrivacyPolicyManager::*done)()) {
    // A fresh chainer replaces whatever an earlier chain left behind.
    m_tweener = std::make_unique<Pavrel::Tween::CTweenChainer>();
    m_tweener->Add(GetNode(), true);
    if (m_tweener->PlayExistingTween({chain}, [this, done] { (this->*done)(); })) return;
    // Running done here keeps a missing chain from leaving the buttons locked or the accepted
    // screen open.
    Platform::Log::Error("privacy policy : " + GetNode().Path() + ": no tween chain \"" + chain + "\"");
    (this->*done)();
}

void PrivacyPolicyManager::OnAppeared() {
    m_dropTweener = true;
    m_lockButton = false;
}

void PrivacyPolicyManager::OnDisappeared() {
    m_dropTweener = true;
    m_lockButton = false;
    GetNode().SetActive(false);
}

void PrivacyPolicyManager::OnButtonPressed(Platform::Rect& rect) {
    if (!m_lockButton) Pavrel::RectExtensions::SetScale(rect, {kPressedScale, kPressedScale});
}

void PrivacyPolicyManager::OnButtonUnpressed(Platform::Rect& rect) {
    if (!m_lockButton) Pavrel::RectExtensions::SetDefaultScale(rect);
}

void PrivacyPolicyManager::PPClick(Platform::Rect& rect) {
    if (m_lockButton) return;
    if (!m_privacyPolicyURL.empty()) Pavrel::UI::RequestOpenAddress(m_privacyPolicyURL);
    Pavrel::RectExtensions::SetDefaultScale(rect);
}

void PrivacyPolicyManager::TOSClick(Platform::Rect& rect) {
    if (m_lockButton) return;
    if (!m_termsOfServiceURL.empty()) Pavrel::UI::RequestOpenAddress(m_termsOfServiceURL);
    Pavrel::RectExtensions::SetDefaultScale(rect);
}

void PrivacyPolicyManager::AcceptClick(Platform::Rect& rect) {
    if (m_lockButton) return;
    // The scale is restored before locking, because OnButtonUnpressed ignores a pointer up while
    // the lock is set and the button would stay at 0.95.
    Pavrel::RectExtensions::SetDefaultScale(rect);
    m_lockButton = true;
    if (m_persister) {
        m_persister->SetFirstStart(false);
        // A failed write is only logged: the screen still closes, and the flag stays cleared in
        // memory for this run.
        if (!m_persister->Save())
            Platform::Log::Error(
                "privacy policy : the acceptance could not be written to \"privacypolicy.txt\"");
    }
    PlayChain("tw_disappear", &PrivacyPolicyManager::OnDisappeared);
}

}  // namespace PrivacyPolicy
