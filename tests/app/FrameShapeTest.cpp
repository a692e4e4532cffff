// The whole portrait game in every frame shape: bars around the letterboxed
// area, and in it the pixels of a run made at the area's own size.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/GameArea.h"
#include "platform/storage/Files.h"
#include "platform/formats/Png.h"
#include "tests/common/GoldenImage.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"
#include "tests/common/VirtualDisplay.h"

namespace {
using Platform::PixelRect;

// Four bytes per pixel, rows from the top without padding, so pixel (x, y) starts at (y * width +
// x) * 4. The default 0 by 0 picture means that no picture could be had.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// largest channel value a bar may show
constexpr int kBarLimit = 0;

// The fixed seed keeps chance from making two runs differ, so their pixels can be compared. The
// storage path goes in unquoted and must hold no spaces.
std::string GameCommand(const std::filesystem::path& storage, int width, int height) {
    return std::string(PAVREL_GAME_BINARY) + " --seed 7 --storage " + storage.string() + " --size " +
           std::to_string(width) + "x" + std::to_string(height);
}

// A headless run's last frame at that size, from a first start.
Picture Shot(int width, int height) {
    // The screenshot lies beside the game's own storage folder, not in it. The new folder for each
    // call keeps one run's save from changing the next run's picture.
    Testing::TempFolder storage;
    const auto file = storage.Path() / "shot.png";
    const auto run = Testing::RunProgram(GameCommand(storage.Path() / "game", width, height) +
                                         " --headless --frames 90 --screenshot " + file.string());
    EXPECT_EQ(run.status, 0) << run.output;
    const auto bytes = Platform::ReadFileBytes(file);
    const auto png = bytes ? Platform::DecodePng(bytes->data(), bytes->size()) : std::nullopt;
    // A screenshot that cannot be read or decoded gives the empty picture, so callers check the
    // size before they index any pixels.
    if (!png) return {};
    return {png->width, png->height, png->rgba};
}

// Pixels of `frame` inside `area` that differ from `alone` by more than the tolerance.
int Mismatches(const Picture& frame, const PixelRect& area, const Picture& alone) {
    // Nothing is bounds-checked here: `area` must lie within `frame`, and `alone` must be at least
    // as large as `area`. With the area {277, 0, 406, 540} in a frame 960 wide, pixel (0, 0) of
    // `alone` is held against pixel (277, 0) of `frame`.
    int bad = 0;
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) {
            const uint8_t* a =
                &frame.rgba[(size_t(area.y + y) * size_t(frame.width) + size_t(area.x + x)) * 4];
            const uint8_t* b = &alone.rgba[(size_t(y) * size_t(alone.width) + size_t(x)) * 4];
            // Alpha is left out, and the break counts a pixel once however many of its channels
            // differ.
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > Testing::kGoldenTolerance) {
                    ++bad;
                    break;
                }
        }
    return bad;
}

// Pixels outside `area` brighter than a plain black bar.
int LitBarPixels(const Picture& frame, const PixelRect& area) {
    int lit = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // The right and bottom edges are exclusive: an area at x 277 and 406 wide covers
            // columns 277 to 682, and the right bar begins at 683.
            if (x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h) continue;
            const uint8_t* p = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
            if (p[0] > kBarLimit || p[1] > kBarLimit || p[2] > kBarLimit) ++lit;
        }
    return lit;
}

struct Shape {
    const char* name;
    int width, height;
    PixelRect area;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes.
void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

class FrameShapes : public ::testing::TestWithParam<Shape> {};
}  // namespace

TEST_P(FrameShapes, ShowTheWholePortraitGameBetweenPlainBars) {
    const Shape& shape = GetParam();
    // Checked first, because the expected area also sets the size of the second run and the pixels
    // that are compared.
    ASSERT_EQ(App::GameArea({float(shape.width), float(shape.height)}), shape.area);
    const Picture frame = Shot(shape.width, shape.height);
    const Picture alone = Shot(shape.area.w, shape.area.h);
    // These sizes must hold before the loops below index the pixels: a failed shot is 0 by 0.
    ASSERT_EQ(frame.width, shape.width);
    ASSERT_EQ(frame.height, shape.height);
    ASSERT_EQ(alone.width, shape.area.w);
    EXPECT_EQ(LitBarPixels(frame, shape.area), 0);
    EXPECT_EQ(Mismatches(frame, shape.area, alone), 0)
        << "the area is laid out and drawn as a run at its size";
}

// Frames that are too wide get bars at the sides, 277 + 406 + 277 = 960, and one that is too tall
// gets them above and below, 66 + 868 + 66 = 1000. The last shape is filled by its area and has no
// bar pixels to check.
INSTANTIATE_TEST_SUITE_P(Frames, FrameShapes,
                         ::testing::Values(Shape{"LandscapeLaptop", 960, 540, {277, 0, 406, 540}},
                                           Shape{"FullScreen1920x1080", 1920, 1080, {554, 0, 812, 1080}},
                                           Shape{"VeryTall", 400, 1000, {0, 66, 400, 868}},
                                           Shape{"InsideTheRange", 600, 1000, {0, 0, 600, 1000}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game in a real landscape window on a virtual display, its screen read back.
TEST(WindowShape, ALandscapeWindowShowsTheGameAsARunAtItsAreaDoes) {
    const PixelRect area = App::GameArea({960, 540});
    const Picture alone = Shot(area.w, area.h);
    ASSERT_EQ(alone.width, area.w);
    Testing::VirtualDisplay display(1920, 1080);
    ASSERT_FALSE(display.Name().empty()) << "Xvfb cannot start";
    Testing::TempFolder storage;
    // five seconds of frames: the menu is still from its first second on
    auto game = std::async(std::launch::async, [&] {
        // The call returns only once the game has ended, so it runs on its own thread while this
        // one reads the display. The dummy audio driver lets SDL run without a sound device.
        return Testing::RunProgram("DISPLAY=" + display.Name() + " SDL_AUDIODRIVER=dummy " +
                                   GameCommand(storage.Path(), 960, 540) + " --frames 300");
    });
    Picture seen;
    // Stays -1 until a picture has been compared, so a window that never appears fails the last
    // expectation too.
    int mismatches = -1;
    // The wait is also the pause between two looks. Early pictures may differ while the menu is
    // still coming up; one full match is enough, and the end of the game ends the search.
    while (game.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready && mismatches != 0) {
        const auto window = display.FindWindow(960, 540);
        if (!window) continue;
        seen = {960, 540, display.Read(*window)};
        if (seen.rgba.empty()) continue;
        mismatches = Mismatches(seen, area, alone);
        // The bars are judged only in a picture whose area already matches, not in one taken
        // during the start.
        if (mismatches == 0) {
            EXPECT_EQ(LitBarPixels(seen, area), 0);
        }
    }
    // Waits for the game to exit even after an early match; the thread uses `display` and
    // `storage` by reference, so both must outlive it.
    const auto run = game.get();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(mismatches, 0) << "pixels of the window's area unlike a run at its size";
    if (mismatches != 0 && !seen.rgba.empty()) {
        std::filesystem::create_directories("render_out");
        Testing::WritePng("render_out/landscape_window.png", seen.rgba, seen.width, seen.height);
    }
}
