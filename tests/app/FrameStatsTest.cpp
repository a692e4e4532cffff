/*
 * Feeds known frame times to the statistics and reads them back from their JSON report, then
 * checks the overlay by its pixels in an offscreen window. The table cases need no renderer. The
 * overlay case puts the statistics between the engine and the scene renderer, so each frame the
 * engine runs is drawn through them, and the engine has to let go of them before they are
 * destroyed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/FrameStats.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/window/Capture.h"
#include "platform/window/Window.h"
#include "tests/common/TestEngine.h"

namespace {
struct SeriesCase {
    const char* name;
    // frame times in milliseconds, added in this order
    std::vector<double> frames;
    double median, p95, p99, worst;
};
void PrintTo(const SeriesCase& c, std::ostream* out) { *out << c.name; }

// Both orders hold the same values, so they must give the same percentiles: 50 of the 100 times
// are at most 50, which makes the median 50.
std::vector<double> OneToHundred(bool reversed) {
    std::vector<double> v;
    for (int i = 1; i <= 100; ++i) v.push_back(reversed ? 101 - i : i);
    return v;
}

class FrameTimes : public ::testing::TestWithParam<SeriesCase> {};
}  // namespace

// Percentiles are the smallest time that share of frames does not exceed, to
// the histogram's 10 µs; the worst is exact.
TEST_P(FrameTimes, ReportPercentilesAndTheWorst) {
    App::FrameStats stats(nullptr);
    // The table is in milliseconds and AddFrame takes seconds. The same time goes in as frame and
    // update time, so both series must report the same figures, while the zero must show up as the
    // present time.
    for (double ms : GetParam().frames) stats.AddFrame(ms / 1e3, ms / 1e3, 0);
    const auto j = nlohmann::json::parse(stats.ToJson());
    EXPECT_EQ(j["frames"], GetParam().frames.size());
    for (const char* series : {"frame_ms", "update_ms"}) {
        // One 0.01 ms step of the histogram plus a little for rounding; the worst is held to a
        // tighter limit below.
        EXPECT_NEAR(j[series]["median"].get<double>(), GetParam().median, 0.011) << series;
        EXPECT_NEAR(j[series]["p95"].get<double>(), GetParam().p95, 0.011) << series;
        EXPECT_NEAR(j[series]["p99"].get<double>(), GetParam().p99, 0.011) << series;
        EXPECT_NEAR(j[series]["worst"].get<double>(), GetParam().worst, 0.001) << series;
    }
    EXPECT_EQ(j["present_ms"]["worst"].get<double>(), 0);
}

// In OneStall the third smallest of five times is the median, 16.6 reported to within a step, and
// 95 % of five needs all five, hence 250.5. In LongerThanTheHistogram the middle time is 900, but
// it lies past the range, so the median is given as the worst, 1000.
INSTANTIATE_TEST_SUITE_P(
    App, FrameTimes,
    ::testing::Values(SeriesCase{"OneToHundred", OneToHundred(false), 50, 95, 99, 100},
                      SeriesCase{"InAnyOrder", OneToHundred(true), 50, 95, 99, 100},
                      SeriesCase{"OneStall", {16.6, 16.6, 16.6, 16.6, 250.5}, 16.61, 250.5, 250.5, 250.5},
                      // past the histogram's quarter second only the worst is known
                      SeriesCase{"LongerThanTheHistogram", {5, 900, 1000}, 1000, 1000, 1000, 1000},
                      SeriesCase{"NoFrames", {}, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
class Overlay : public Testing::EngineTest {};
}  // namespace

// F3's overlay: a dark panel with light figures in the top left corner, over
// the game, gone again on the second press.
TEST_F(Overlay, ShowsTheFiguresOverTheGameUntilToggledOff) {
    std::string error;
    auto window = Platform::Window::Open({{270, 480}, "test", true, false}, error);
    ASSERT_TRUE(window) << error;
    StartEngine();
    m_engine->SetScreenSize({270, 480});
    // A white sheet over the whole screen: without the overlay the corner's darkest and brightest
    // values are both 255, so whatever is drawn on top lowers the darkest.
    Platform::Node& back = m_engine->ActiveScene().CreateRoot("Back");
    back.GetRect().SetPivot({0, 0});
    back.GetRect().SetSizeDelta({270, 480});
    back.image.emplace();
    back.image->color = {1, 1, 1, 1};
    Platform::SceneRenderer renderer(window->Renderer());
    App::FrameStats stats(&renderer);
    m_engine->SetRenderer(&stats);
    Platform::FramePixels frame;
    // brightest and darkest pixel of the top left corner
    auto corner = [&] {
        m_engine->RunFrame(1.0f / 60);
        EXPECT_TRUE(window->ReadFrame(frame));
        int lo = 255, hi = 0;
        for (int y = 12; y < 60; ++y)
            for (int x = 12; x < 150; ++x) {
                // The rows may be stored from the bottom: in a frame 480 high, y 12 is then row
                // 467.
                const int row = frame.bottomUp ? frame.height - 1 - y : y;
                // The green channel alone stands for the brightness.
                const int g = frame.pixels[(size_t(row) * size_t(frame.width) + size_t(x)) * 4 + 1];
                lo = std::min(lo, g), hi = std::max(hi, g);
            }
        return std::pair{lo, hi};
    };
    EXPECT_EQ(corner(), (std::pair{255, 255}));
    stats.ToggleOverlay({270, 480});
    const auto [lo, hi] = corner();
    EXPECT_LT(lo, 100) << "the dark panel";
    EXPECT_GT(hi, 200) << "the light figures";
    stats.ToggleOverlay({270, 480});
    EXPECT_EQ(corner(), (std::pair{255, 255}));
    // The statistics, the renderer and the window are locals that die before the fixture's
    // TearDown, so the engine must drop its pointer here.
    m_engine->SetRenderer(nullptr);
}
