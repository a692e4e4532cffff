/*
 * Handle turns SDL events into pointers and keys pushed to the engine's Input, or into quit and
 * pause requests. Positions pass through FromWindow or FromTouch to output pixels, then through
 * FromOutput to the drawn area, so SetSizes has to be up to date before events are handled.
 * m_mouseDown, m_mouseLast and m_fingers remember what is down and where, which lets ReleaseAll
 * end it without a further event from SDL.
 */
#include "platform/input/WindowInput.h"

#include <algorithm>

#include "platform/Engine.h"

namespace Platform {

std::optional<Key> WindowInput::KeyOf(SDL_Keycode key) {
    // SDL's keycodes for letters and digits are their ASCII characters, so the cast keeps the
    // value. The call needs its namespace, or it would find this member function instead.
    if (key >= SDLK_a && key <= SDLK_z) return Platform::KeyOf(char(key));
    if (key >= SDLK_0 && key <= SDLK_9) return Platform::KeyOf(char(key));
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_F3:
            return Key::F3;
        default:
            return std::nullopt;
    }
}

// SDL counts from the top left corner of a pixel; a pointer is at the pixel's centre.
Vec2 WindowInput::FromWindow(float x, float y) const {
    // Mouse positions may be in coarser units than the output: with a window 800 wide and an
    // output of 1600, x = 10 becomes 10.5 * 2 = 21. A window size of zero falls back to a scale of
    // 1 instead of dividing by it.
    const float sx = m_window.x > 0 ? m_pixels.x / m_window.x : 1.0f;
    const float sy = m_window.y > 0 ? m_pixels.y / m_window.y : 1.0f;
    return FromOutput((x + 0.5f) * sx, (y + 0.5f) * sy);
}

// SDL gives touches as fractions of the window from 0 to 1, so they are scaled by the output's
// size alone.
Vec2 WindowInput::FromTouch(float x, float y) const { return FromOutput(x * m_pixels.x, y * m_pixels.y); }

Vec2 WindowInput::FromOutput(float x, float y) const {
    // With the drawn area at y = 100 and 400 high, an output y of 150 becomes 500 - 150 = 350.
    // Nothing is clamped: an output y of 50, in the bar above, gives 450, beyond the area's
    // height.
    return {x - float(m_drawn.x), float(m_drawn.y + m_drawn.h) - y};
}

WindowInput::Finger* WindowInput::FindFinger(SDL_FingerID finger) {
    for (Finger& f : m_fingers)
        if (f.finger == finger) return &f;
    return nullptr;
}

int WindowInput::ClaimFinger(SDL_FingerID finger, Vec2 at) {
    // A finger already known keeps its id, so a second down without an up reaches the same
    // pointer.
    if (Finger* known = FindFinger(finger)) {
        known->last = at;
        return known->pointer;
    }
    // Starts at 1 because 0 is the mouse. With ids 1 and 3 taken, a new finger gets 2.
    int id = 1;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.pointer == id; }))
        ++id;
    m_fingers.push_back({finger, id, at});
    return id;
}

void WindowInput::ReleaseAll(Input& input) {
    if (m_mouseDown) input.PushPointer({RawPointer::Type::Cancel, kMousePointer, m_mouseLast});
    // With the mouse and fingers forgotten, their later moves and releases find no press in Handle
    // and are dropped until a new press.
    m_mouseDown = false;
    for (const Finger& f : m_fingers) input.PushPointer({RawPointer::Type::Cancel, f.pointer, f.last});
    m_fingers.clear();
}

void WindowInput::SetPaused(bool paused, Engine& engine) {
    // SDL can report one change through several events; the engine hears of it once.
    if (paused == m_paused) return;
    m_paused = paused;
    engine.SetPaused(paused);
}

void WindowInput::Handle(const SDL_Event& e, Engine& engine) {
    Input& input = engine.GetInput();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events of their own.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 at = FromWindow(float(e.button.x), float(e.button.y));
            // The press was ended by ReleaseAll or never seen, so there is nothing to release.
            if (!down && !m_mouseDown) return;
            // A press while pressed: the release was lost (outside the window); end the old press
            // first, where it was last seen.
            if (down && m_mouseDown) input.PushPointer({RawPointer::Type::Up, kMousePointer, m_mouseLast});
            m_mouseDown = down;
            m_mouseLast = at;
            input.PushPointer({down ? RawPointer::Type::Down : RawPointer::Type::Up, kMousePointer, at});
            return;
        }
        case SDL_MOUSEMOTION:
            // Moves with no button down are not passed on, so the engine gets no hovering.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return;
            m_mouseLast = FromWindow(float(e.motion.x), float(e.motion.y));
            input.PushPointer({RawPointer::Type::Move, kMousePointer, m_mouseLast});
            return;
        case SDL_FINGERDOWN: {
            const Vec2 at = FromTouch(e.tfinger.x, e.tfinger.y);
            input.PushPointer({RawPointer::Type::Down, ClaimFinger(e.tfinger.fingerId, at), at});
            return;
        }
        case SDL_FINGERMOTION:
            if (Finger* f = FindFinger(e.tfinger.fingerId)) {
                f->last = FromTouch(e.tfinger.x, e.tfinger.y);
                input.PushPointer({RawPointer::Type::Move, f->pointer, f->last});
            }
            return;
        case SDL_FINGERUP:
            if (Finger* f = FindFinger(e.tfinger.fingerId)) {
                // The pointer id is read before the erase, which invalidates f and frees the id
                // for the next finger.
                input.PushPointer({RawPointer::Type::Up, f->pointer, FromTouch(e.tfinger.x, e.tfinger.y)});
                std::erase_if(m_fingers, [&](const Finger& g) { return g.finger == e.tfinger.fingerId; });
            }
            return;
        case SDL_KEYDOWN:
            // SDL repeats a held key; just the first press counts.
            if (e.key.repeat) return;
            if (const auto key = KeyOf(e.key.keysym.sym)) input.PushKey(*key);
            return;
        case SDL_QUIT:
            engine.RequestQuit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Both background events may come in turn; the second finds nothing down and the pause
            // already set.
            ReleaseAll(input);
            SetPaused(true, engine);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, engine);
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    engine.RequestQuit();
                    return;
                case SDL_WINDOWEVENT_MINIMIZED:
                // a page out of sight (another tab, a closed lid)
                case SDL_WINDOWEVENT_HIDDEN:
                    ReleaseAll(input);
                    SetPaused(true, engine);
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                // full screen switched, or the window resized: the game's area moves under the pointers
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The engine keeps running here. The stored positions were converted with the
                    // sizes of their time, so a resize does not shift where the presses end.
                    ReleaseAll(input);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false, engine);
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

}  // namespace Platform
