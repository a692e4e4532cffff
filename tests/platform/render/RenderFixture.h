#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/window/Capture.h"
#include "platform/window/Window.h"
#include "tests/common/TestEngine.h"

namespace Testing {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& c);
// Every channel within `tolerance` of the other's.
bool Near(const Rgba& a, const Rgba& b, int tolerance = 3);

// A child image of `size` units at `at` (from the parent's centre); no sprite
// name draws a plain rectangle of the colour.
Platform::Node& AddImage(Platform::Node& parent, const std::string& name, const std::string& sprite,
                         Platform::Vec2 at, Platform::Vec2 size, Platform::Color color = {1, 1, 1, 1});

// A named change to the scene a test built, for a table of cases.
template <typename Built>
struct ChangeCase {
    const char* name;
    std::function<void(Built&)> change;
};
template <typename Built>
void PrintTo(const ChangeCase<Built>& c, std::ostream* out) {
    *out << c.name;
}

// How a case drawn whole or over a kept frame buffer (see SetFrameKept) is named.
inline const char* FrameKeptName(bool kept) { return kept ? "OverTheKeptFrame" : "Whole"; }
// The name of a case of a (named case, kept frame) parameter.
struct NamedAndFrameKept {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return std::string(std::get<0>(info.param).name) + FrameKeptName(std::get<1>(info.param));
    }
};

// An engine drawing into one offscreen window shared by the tests of a suite,
// with a screen of 270 x 480 pixels and a canvas authored at 540 x 960.
class RenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A root canvas that scales 540 x 960 units to the screen; units are
    // measured from its centre.
    Platform::Node& Canvas();
    // Draws a frame and reads it back.
    void Draw();
    // The pixel at screen column x, row y counted from the top.
    Rgba At(int x, int y) const;
    // The drawn frame as RGBA8 rows top first.
    std::vector<uint8_t> FrameRgba() const;
    // The frame as a renderer that has drawn nothing before draws it (the frame read last is kept).
    std::vector<uint8_t> Afresh();

    static std::unique_ptr<Platform::Window> s_window;
    std::unique_ptr<Platform::SceneRenderer> m_renderer;
    Platform::FramePixels m_frame;
};

}  // namespace Testing
