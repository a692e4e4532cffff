#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/support/Math.h"
#include "tests/pretend/ScenePlay.h"

namespace PretendTesting {

// A child's fingers on a pretend fixture scene whose main root fills a 540 x 960
// screen at scale 1: canvas point (x, y) is screen point (270 + x, 480 + y).
class TouchPlay : public ScenePlay {
protected:
    static Platform::Vec2 Screen(Platform::Vec2 canvas) { return canvas + Platform::Vec2{270, 480}; }

    void Finger(Platform::RawPointer::Type type, Platform::Vec2 canvas, int finger = 0) {
        m_engine->GetInput().PushPointer({type, finger, Screen(canvas)});
        RunFrames(1);
    }
    // Presses at `at` and moves 6 units along `dir` (a unit vector), which begins
    // the engine's drag there. The object follows the finger from the first move
    // more than 20 units from that point on, by each move's whole delta; it lags
    // the finger by those 6 units.
    Platform::Vec2 Grab(Platform::Vec2 at, Platform::Vec2 dir = {1, 0}, int finger = 0) {
        Finger(Platform::RawPointer::Type::Down, at, finger);
        const Platform::Vec2 begun = at + dir * 6.0f;
        Finger(Platform::RawPointer::Type::Move, begun, finger);
        return begun;
    }
    void MoveTo(Platform::Vec2 canvas, int finger = 0) {
        Finger(Platform::RawPointer::Type::Move, canvas, finger);
    }
    void Release(Platform::Vec2 canvas, int finger = 0) {
        Finger(Platform::RawPointer::Type::Up, canvas, finger);
    }
    // Grabs at `from`, moves to `to` in steps of at most 30 units (the first one
    // past the swipe circle), and lets go there.
    void DragTo(Platform::Vec2 from, Platform::Vec2 to, int finger = 0) {
        const Platform::Vec2 path = to - from;
        const float length = path.Length();
        const Platform::Vec2 dir = length > 0 ? path * (1.0f / length) : Platform::Vec2{1, 0};
        Grab(from, dir, finger);
        for (float d = 30; d < length; d += 30) MoveTo(from + dir * d, finger);
        MoveTo(to, finger);
        Release(to, finger);
    }
    void TapAt(Platform::Vec2 canvas) {
        Finger(Platform::RawPointer::Type::Down, canvas);
        Finger(Platform::RawPointer::Type::Up, canvas);
    }
    Platform::Vec2 PosOf(std::string_view id) const { return Obj(id).RootTransform().AnchoredPosition(); }
    // What the listening probe "ear" heard since the calls were last cleared.
    static std::vector<std::string> Heard() { return CallsStarting("ear.got:"); }
};

}  // namespace PretendTesting
