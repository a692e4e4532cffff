/*
 * Listens for pointer events on its own node and turns them into a press effect and a menu action.
 * Awake registers one callback for down, up and click, and OnDestroy removes it. Down and up only
 * change the scale; the click goes through Run, which plays the sound and calls the chosen method
 * of the menu.
 */
#include "game/menu/NibboMenuButton.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "game/menu/NibboMenu.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Node.h"

namespace Pavrel::Game {

void NibboMenuButton::Awake() {
    Platform::Node& node = GetNode();
    // An existing relay is kept, so listeners already added to it stay.
    if (!node.relay) node.relay.emplace();
    constexpr uint8_t kinds = Platform::PointerMask(Platform::PointerKind::Down) |
                              Platform::PointerMask(Platform::PointerKind::Up) |
                              Platform::PointerMask(Platform::PointerKind::Click);
    // The callback captures this and the button is its key in the relay, so OnDestroy has to
    // remove it before the object goes away.
    node.relay->Add(this, kinds, [this](Platform::PointerKind kind, const Platform::PointerEvent&) {
        if (kind == Platform::PointerKind::Down)
            SetPressed(true);
        else if (kind == Platform::PointerKind::Up)
            SetPressed(false);
        else
            Run();
    });
}

void NibboMenuButton::OnDestroy() {
    if (GetNode().relay) GetNode().relay->Remove(this);
}

void NibboMenuButton::SetPressed(bool pressed) {
    // The scale is changed by multiplication, so a repeated down would shrink the button twice
    // (0.92 * 0.92 = 0.8464) and an up without a down would enlarge it.
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    Platform::Rect& rt = GetRect();
    // Release multiplies by the inverse, which keeps the scene's own scale: 1.5 becomes 1.38 and
    // then 1.5 again, up to rounding.
    const float factor = pressed ? kPressedScale : 1.0f / kPressedScale;
    rt.SetLocalScale({rt.LocalScale().x * factor, rt.LocalScale().y * factor, rt.LocalScale().z});
}

void NibboMenuButton::Run() {
    if (Core::PavrelEngine* engine = Core::PavrelEngine::Instance())
        if (auto* audio = engine->GetSystem<Audio::AudioSystem>())
            if (auto* sfx = audio->GetManager<Audio::SfxManager>()) sfx->PlaySound(m_clickSfx);
    NibboMenu* menu = m_menu.Get();
    // A button without a menu still plays its click sound.
    if (!menu) return;
    switch (m_action) {
        case MenuAction::ToGame:
            menu->ToGame();
            break;
        case MenuAction::OnMoreGames1:
            menu->OnMoreGames1();
            break;
        case MenuAction::ToggleSound:
            menu->ToggleSound();
            break;
        case MenuAction::ToggleBGM:
            menu->ToggleBGM();
            break;
        case MenuAction::ShowGallery:
            menu->ShowGallery();
            break;
    }
}

}  // namespace Pavrel::Game
