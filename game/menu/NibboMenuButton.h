#pragma once
#include <cstdint>

#include "audio/SfxData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

namespace Pavrel::Game {

class NibboMenu;

enum class MenuAction : int32_t {
    ToGame = 0,
    OnMoreGames1 = 1,
    ToggleSound = 2,
    ToggleBGM = 3,
    ShowGallery = 4
};
PLATFORM_ENUM_NAMES(MenuAction, "ToGame", "OnMoreGames1", "ToggleSound", "ToggleBGM", "ShowGallery")

// Binds a menu button to one of the menu's actions: a click on the button's
// node runs it, with a press that shrinks the button a little and a click sound.
class NibboMenuButton : public Platform::Behaviour {
public:
    // the button's scale while pressed
    static constexpr float kPressedScale = 0.92f;

    void Awake() override;
    void OnDestroy() override;

    Platform::Ref<NibboMenu> m_menu;
    MenuAction m_action = MenuAction::ToGame;
    Audio::SfxData m_clickSfx;
    PLATFORM_FIELDS(NibboMenuButton, m_menu, m_action, m_clickSfx)

private:
    void Run();
    void SetPressed(bool pressed);

    bool m_pressed = false;
};

}  // namespace Pavrel::Game
