/*
 * Translates SDL events into the engine's pointer, key, pause and quit calls. Handle is the entry
 * point: mouse and touch positions are converted to output pixels and then to the drawn area's
 * bottom-left coordinates before being pushed to Input. The left button's state, the finger table
 * and the pause flag persist between events, so stray releases, unknown fingers and repeated pause
 * notices are dropped.
 */
#include "platform/WindowInput.h"

#include <algorithm>

#include "platform/Engine.h"

namespace Platform {

std::optional<Key> WindowInput::KeyOf(SDL_Keycode key) {
    // SDL's keycodes for letters and digits equal their ASCII characters, so the cast loses
    // nothing.
    if (key >= SDLK_a && key <= SDLK_z) return Platform::KeyOf(char(key));
    if (key >= SDLK_0 && key <= SDLK_9) return Platform::KeyOf(char(key));
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_AC_BACK:
            return Key::Back;
        default:
            return std::nullopt;
    }
}

// SDL counts from the top left corner of a pixel; a pointer is at the pixel's centre.
Vec2 WindowInput::FromWindow(float x, float y) const {
    // Window units and output pixels differ on high-density displays. An unknown window size falls
    // back to a scale of 1.
    const float sx = m_window.x > 0 ? m_pixels.x / m_window.x : 1.0f;
    const float sy = m_window.y > 0 ? m_pixels.y / m_window.y : 1.0f;
    // With an 800-wide window and 1600 output pixels, x = 10 becomes 10.5 * 2 = 21.
    return FromOutput((x + 0.5f) * sx, (y + 0.5f) * sy);
}

// SDL gives touch positions as fractions of the window, so they scale directly by the output size
// without a half-pixel shift.
Vec2 WindowInput::FromTouch(float x, float y) const { return FromOutput(x * m_pixels.x, y * m_pixels.y); }

Vec2 WindowInput::FromOutput(float x, float y) const {
    // Moves the origin to the drawn area's bottom left and turns y upwards. With the area at y =
    // 100 and 600 high, output y 100 becomes 600 and 700 becomes 0. Nothing is clamped, so points
    // in the borders fall outside the area.
    return {x - float(m_drawn.x), float(m_drawn.y + m_drawn.h) - y};
}

// Gives a finger the same id for as long as it is down. With claim set, a new finger takes the
// lowest free id from 1: while 1 and 3 are in use, it gets 2. Without claim, an unknown finger
// gives -1.
int WindowInput::FingerPointer(SDL_FingerID finger, bool claim) {
    for (const auto& [f, id] : m_fingers)
        if (f == finger) return id;
    if (!claim) return -1;
    int id = 1;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& e) { return e.second == id; }))
        ++id;
    m_fingers.emplace_back(finger, id);
    return id;
}

void WindowInput::SetPaused(bool paused, Engine& engine) {
    // Several window and app events can report the same change, so the engine hears about actual
    // transitions alone.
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
            // A release with no recorded press has nothing to end.
            if (!down && !m_mouseDown) return;
            // A press while pressed: the release was lost (outside the window); end the old press first.
            if (down && m_mouseDown) input.PushPointer({RawPointer::Type::Up, kMousePointer, at});
            m_mouseDown = down;
            input.PushPointer({down ? RawPointer::Type::Down : RawPointer::Type::Up, kMousePointer, at});
            return;
        }
        case SDL_MOUSEMOTION:
            // Motion counts just while the left button is held, so hovering produces no pointer
            // events.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return;
            input.PushPointer(
                {RawPointer::Type::Move, kMousePointer, FromWindow(float(e.motion.x), float(e.motion.y))});
            return;
        case SDL_FINGERDOWN:
            input.PushPointer({RawPointer::Type::Down, FingerPointer(e.tfinger.fingerId, true),
                               FromTouch(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_FINGERMOTION:
            // A finger that was never claimed gives -1, and its motion is dropped.
            if (const int id = FingerPointer(e.tfinger.fingerId, false); id > 0)
                input.PushPointer({RawPointer::Type::Move, id, FromTouch(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_FINGERUP:
            if (const int id = FingerPointer(e.tfinger.fingerId, false); id > 0) {
                input.PushPointer({RawPointer::Type::Up, id, FromTouch(e.tfinger.x, e.tfinger.y)});
                // The id is freed after its Up has been pushed, so a new finger that reuses it
                // comes later in the input order.
                std::erase_if(m_fingers, [&](const auto& f) { return f.first == e.tfinger.fingerId; });
            }
            return;
        case SDL_KEYDOWN:
            // Holding a key down pushes it once; the system's repeats are ignored.
            if (e.key.repeat) return;
            if (const auto key = KeyOf(e.key.keysym.sym)) input.PushKey(*key);
            return;
        case SDL_QUIT:
            engine.RequestQuit();
            return;
        // Both stages of going to the background ask for a pause; SetPaused absorbs the second.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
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
                    SetPaused(true, engine);
                    return;
                // Each of these means the window can be seen again, so any one of them ends the
                // pause.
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
