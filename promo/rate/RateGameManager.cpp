/*
 * Counts events and shows a rating prompt when enough have gathered. AddCount raises the
 * persister's counter, and Show tests it and sets it back to 0. A click goes from the button's
 * relay through OnButtonPress and its press chain to OnAnswered, which hides the prompt and
 * records a final answer. StartSystem has to run first, since it finds the persister, the address
 * and the tweeners; until then Show and AddCount do nothing.
 */
#include "promo/rate/RateGameManager.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "core/StringExt.h"
#include "platform/input/Pointer.h"
#include "platform/support/Log.h"
#include "pretend/save/GamePersisters.h"
#include "promo/rate/RatePersister.h"
#include "ui/GrownUpGate.h"

namespace RateGameSystem {

RateGameManager::~RateGameManager() {
    // The click handlers capture this and must not outlive it.
    for (const auto* button : {&m_buttonClose, &m_buttonYes, &m_buttonNo})
        if (Platform::Node* node = button->Get(); node && node->relay) node->relay->Remove(this);
}

void RateGameManager::StartSystem(Pavrel::Core::PavrelEngine& engine) {
    m_system = engine.GetSystem<Pavrel::Pretend::PtdSystem>();
    // Without a PtdSystem the Android address is taken. If the chosen address is empty, Show
    // refuses every call.
    m_url = m_system && m_system->IsAmazon ? m_rateGameUrlAmazon : m_rateGameUrlAndroid;
    if (auto* audio = engine.GetSystem<Pavrel::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Pavrel::Audio::SfxManager>();
    m_gamePersisters = engine.GetSystem<Pavrel::Serialization::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<RatePersister>() : nullptr;
    if (!m_persister)
        Platform::Log::Error("rate game : " + GetNode().Path() +
                             ": no RatePersister under the persister registry; the prompt never shows");
    m_buttonPressTweener = std::make_unique<Pavrel::Tween::CTweenChainer>();
    m_visibilityTweener = std::make_unique<Pavrel::Tween::CTweenChainer>();
    for (const auto* button : {&m_buttonClose, &m_buttonYes, &m_buttonNo}) {
        Platform::Node* node = button->Get();
        if (!node) continue;
        m_buttonPressTweener->Add(*node, true);
        if (!node->relay) node->relay.emplace();
        node->relay->Add(this, Platform::PointerMask(Platform::PointerKind::Click),
                         [this, node](Platform::PointerKind, const Platform::PointerEvent&) {
                             // The node's name selects both the press chain and the answer: a
                             // button named "ok" plays "onpressok" and counts as yes, so renaming
                             // a node changes what it does.
                             OnButtonPress(node->Name());
                         });
    }
    if (Platform::Node* view = m_viewObj.Get()) m_visibilityTweener->Add(*view, true);
}

void RateGameManager::UpdateSystem(float dt) {
    if (m_buttonPressTweener) m_buttonPressTweener->Update(dt);
    if (m_visibilityTweener) m_visibilityTweener->Update(dt);
}

bool RateGameManager::IsExceedCounter() const {
    return m_persister && m_persister->RateGameCount() >= m_showCounter;
}

void RateGameManager::Show(bool checkCounter) {
    // These conditions hold even when checkCounter is false, so a forced Show cannot bring back a
    // prompt that was answered.
    if (!m_persister || m_persister->StopRateGame() || m_url.empty()) return;
    if (checkCounter && m_persister->RateGameCount() < m_showCounter) return;
    // Reached only when the prompt really opens, so a refused call keeps the count. With
    // m_showCounter 3, a count of 2 returns above and stays 2, while a count of 3 shows the prompt
    // and becomes 0.
    m_persister->SetRateGameCount(0);
    if (Platform::Node* view = m_viewObj.Get()) view->SetActive(true);
    if (m_visibilityTweener) m_visibilityTweener->PlayExistingTween({"tw_show"});
}

void RateGameManager::Hide() {
    if (Platform::Node* view = m_viewObj.Get()) view->SetActive(false);
    if (m_visibilityTweener) m_visibilityTweener->PlayExistingTween({"tw_hide"});
}

void RateGameManager::OnButtonPress(const std::string& buttonName) {
    // The name is copied into the callback below, as that may run after this call and its argument
    // are gone.
    if (m_sfxManager) m_sfxManager->PlaySound("pop", 1, 0.0f, false);
    // without a press chain the answer is taken at once
    if (!m_buttonPressTweener ||
        !m_buttonPressTweener->PlayExistingTween({"onpress" + buttonName},
                                                 [this, buttonName] { OnAnswered(buttonName); }))
        OnAnswered(buttonName);
}

void RateGameManager::OnAnswered(const std::string& buttonName) {
    Hide();
    const bool yes = Pavrel::StringExt::IsEqual(buttonName, kYes);
    // Another button, such as close, leaves the stop flag unset, so the prompt can return once the
    // counter has filled again.
    if (!yes && !Pavrel::StringExt::IsEqual(buttonName, kNo)) return;
    if (!m_persister) return;
    m_persister->SetStopRateGame(true);
    // Saved before the address is requested, since opening it may take the player out of the game.
    if (m_gamePersisters) m_gamePersisters->SaveAll();
    if (yes) Pavrel::UI::RequestOpenAddress(m_url);
}

void RateGameManager::AddCount() {
    if (m_persister) m_persister->SetRateGameCount(m_persister->RateGameCount() + 1);
}

}  // namespace RateGameSystem
