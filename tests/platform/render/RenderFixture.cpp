/*
 * Opens one offscreen window for a whole suite, draws an engine's scene into it and reads the
 * pixels back for the tests to check. The scene renderer is made anew for each test over that
 * shared window, so nothing a renderer keeps between frames passes from test to test. A test
 * builds its nodes under Canvas, calls Draw to fill m_frame, and then reads that frame through At
 * or FrameRgba. Afresh draws the same scene with a second renderer, which gives a reference for
 * frames that reuse earlier work.
 */
#include "tests/platform/render/RenderFixture.h"

#include <cstdlib>
#include <ostream>

namespace Testing {

std::unique_ptr<Platform::Window> RenderTest::s_window;

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

bool Near(const Rgba& a, const Rgba& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

void RenderTest::SetUpTestSuite() {
    std::string error;
    s_window = Platform::Window::Open({{float(kWidth), float(kHeight)}, "test", true, false}, error);
    ASSERT_TRUE(s_window) << error;
}

void RenderTest::TearDownTestSuite() { s_window.reset(); }

void RenderTest::SetUp() {
    EngineTest::SetUp();
    // The renderer below dereferences the window, so set-up has to end here when none was opened.
    ASSERT_TRUE(s_window);
    StartEngine();
    m_engine->SetScreenSize({float(kWidth), float(kHeight)});
    m_renderer = std::make_unique<Platform::SceneRenderer>(s_window->Renderer());
    m_engine->SetRenderer(m_renderer.get());
}

void RenderTest::TearDown() {
    // The engine was given a raw pointer, so it has to let go of the renderer before the renderer
    // is destroyed.
    m_engine->SetRenderer(nullptr);
    m_renderer.reset();
    EngineTest::TearDown();
}

Platform::Node& RenderTest::Canvas() {
    Platform::Node& canvas = m_engine->ActiveScene().CreateRoot("Canvas");
    canvas.scaler.emplace();
    // 540 units over 270 pixels and 960 over 480 both give half a pixel a unit, so a 100-unit
    // image covers 50 pixels whichever axis the scaler follows.
    canvas.scaler->referenceResolution = {540, 960};
    m_engine->SetScreenSize({float(kWidth), float(kHeight)});
    return canvas;
}

Platform::Node& AddImage(Platform::Node& parent, const std::string& name, const std::string& sprite,
                         Platform::Vec2 at, Platform::Vec2 size, Platform::Color color) {
    Platform::Node& n = parent.CreateChild(name);
    n.GetRect().SetAnchoredPosition(at);
    n.GetRect().SetSizeDelta(size);
    n.image.emplace();
    if (!sprite.empty()) n.image->sprite = Platform::Engine::Current().GetResources().GetSprite(sprite);
    n.image->color = color;
    return n;
}

void RenderTest::Draw() {
    m_renderer->DrawFrame(*m_engine);
    ASSERT_TRUE(s_window->ReadFrame(m_frame));
}

Rgba RenderTest::At(int x, int y) const {
    // Callers count rows from the top. In a bottom-up frame of 480 rows, y = 0 is stored in row
    // 479. Neither x nor y is checked, so both must lie inside the frame.
    const int row = m_frame.bottomUp ? m_frame.height - 1 - y : y;
    const uint8_t* p = m_frame.pixels.data() + (size_t(row) * size_t(m_frame.width) + size_t(x)) * 4;
    return m_frame.order == Platform::FramePixels::Order::Bgra ? Rgba{p[2], p[1], p[0], p[3]}
                                                               : Rgba{p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> RenderTest::FrameRgba() const {
    std::vector<uint8_t> out(size_t(m_frame.width) * size_t(m_frame.height) * 4);
    for (int y = 0; y < m_frame.height; ++y)
        for (int x = 0; x < m_frame.width; ++x) {
            // Reading through At evens out row order and channel order, so two frames can be
            // compared byte for byte.
            const Rgba c = At(x, y);
            uint8_t* o = out.data() + (size_t(y) * size_t(m_frame.width) + size_t(x)) * 4;
            o[0] = uint8_t(c.r), o[1] = uint8_t(c.g), o[2] = uint8_t(c.b), o[3] = uint8_t(c.a);
        }
    return out;
}

std::vector<uint8_t> RenderTest::Afresh() {
    Platform::SceneRenderer fresh(s_window->Renderer());
    fresh.DrawFrame(*m_engine);
    Platform::FramePixels pixels;
    EXPECT_TRUE(s_window->ReadFrame(pixels));
    // FrameRgba reads only m_frame, so the fresh pixels are swapped in for the conversion and the
    // second swap restores the frame Draw read.
    std::swap(pixels, m_frame);
    std::vector<uint8_t> rgba = FrameRgba();
    std::swap(pixels, m_frame);
    return rgba;
}

}  // namespace Testing
