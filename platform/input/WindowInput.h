#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/support/Math.h"
#include "platform/window/Letterbox.h"

namespace Platform {

class Engine;

// Turns SDL's events into engine input: the left mouse button and each finger
// become pointers in screen pixels (origin bottom left), key presses become
// keys, closing the window asks the engine to quit, and minimising or going to
// the background pauses it until it comes back. Losing the focus (or being
// minimised) or a new window size releases every pointer still down at its last
// known position, without a click, so that no press or drag is left hanging.
class WindowInput {
public:
    // Pointer id of the mouse; fingers take the smallest free id from 1 on.
    static constexpr int kMousePointer = 0;

    // `window`: the size SDL reports mouse positions in; `pixels`: the output's
    // size; `drawn`: the area of the output the game draws in (pointers are
    // counted from its bottom left).
    void SetSizes(Vec2 window, Vec2 pixels, PixelRect drawn) {
        m_window = window;
        m_pixels = pixels;
        m_drawn = drawn;
    }
    void SetSizes(Vec2 window, Vec2 pixels) {
        SetSizes(window, pixels, {0, 0, int(pixels.x), int(pixels.y)});
    }
    void Handle(const SDL_Event& event, Engine& engine);
    bool Paused() const { return m_paused; }

    // The engine key for an SDL key; none for keys the game does not use.
    static std::optional<Key> KeyOf(SDL_Keycode key);

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromTouch(float x, float y) const;
    // output pixels from the top left to the drawn area's, from its bottom left
    Vec2 FromOutput(float x, float y) const;
    struct Finger {
        SDL_FingerID finger;
        int pointer;
        Vec2 last;
    };
    Finger* FindFinger(SDL_FingerID finger);
    // The finger's pointer id, taking the smallest free one for a new finger.
    int ClaimFinger(SDL_FingerID finger, Vec2 at);
    void ReleaseAll(Input& input);
    void SetPaused(bool paused, Engine& engine);

    Vec2 m_window{1, 1};
    Vec2 m_pixels{1, 1};
    PixelRect m_drawn{0, 0, 1, 1};
    bool m_mouseDown = false;
    // where the mouse was last reported while down
    Vec2 m_mouseLast{};
    bool m_paused = false;
    std::vector<Finger> m_fingers;
};

}  // namespace Platform
