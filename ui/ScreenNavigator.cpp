/*
 * Turns a tap on the navigator's node into a switch of the view named in its data, and shows or
 * hides its listed nodes along with that view. Setup has to run first, as it wires the tap handler
 * and looks up the sound manager.
 */
#include "ui/ScreenNavigator.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "ui/CGestureHandler.h"
#include "ui/IViewManager.h"

namespace Pavrel::UI {

ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) {
    Core::PavrelEngine* engine = sceneStarter.Engine();
    // Without an engine or audio system the sound manager stays null and taps switch views
    // silently.
    Audio::AudioSystem* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    m_sfxManager = audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
    m_viewManager = &viewManager;
    m_tapHandler = std::make_unique<CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners.Add(this, [this](Platform::Vec2 pos) { OnTap(pos); });
    if (!m_listeners.empty()) viewManager.AddViewListener(*this);
}

void ScreenNavigator::OnTap(Platform::Vec2 /*pos*/) {
    // A refused switch plays no sound.
    if (m_viewManager && m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag) && m_sfxManager)
        m_sfxManager->PlaySound(m_data.m_sfx);
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
    if (viewId != m_data.m_viewId) return;
    // WillDisappear counts as hidden, so the nodes go when the hide transition starts, not when it
    // ends.
    const bool shown = state == ViewState::WillAppear || state == ViewState::DidAppear;
    for (const auto& listener : m_listeners)
        if (Platform::Node* node = listener.Get()) node->SetActive(shown);
}

}  // namespace Pavrel::UI
