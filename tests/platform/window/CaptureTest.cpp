/*
 * Tests screen capture from the request to the finished PNG, partly on a real rendered window and
 * partly on a fake source with known pixels. Requests wait until the end of a frame, when one
 * readback serves those gathered so far; a raw frame is handed over at that point, while PNG and
 * file results come back on the main thread in a later frame. Finish completes what is still under
 * way. CaptureNow instead reads at once and returns a future for the written file. A failed read
 * must still answer PNG and file requests, with an empty result or false.
 */
#include <fstream>
#include <future>
#include <thread>

#include "platform/formats/Base64.h"
#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "platform/window/Capture.h"
#include "tests/common/StrictPng.h"
#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;

namespace {
// frames (a millisecond apart) a capture may take to come back; far more than it needs
constexpr int kPatience = 5000;

// A 2 x 2 frame stored bottom row first in BGRA order, counting its reads.
class FakeSource : public IFrameSource {
public:
    bool ReadFrame(FramePixels& out) override {
        // Counted before the failure check, so failed reads are included.
        ++reads;
        if (fail) return false;
        out.width = 2;
        out.height = 2;
        // In this order 255, 0, 0, 255 is opaque blue, while read as RGBA the same bytes are red.
        // Rows and channels are both the reverse of the PNG's, so a conversion left out changes
        // the result.
        out.order = FramePixels::Order::Bgra;
        out.bottomUp = true;
        // bottom row: blue, green; top row: red, white
        out.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        return true;
    }
    int reads = 0;
    bool fail = false;
};

class Captures : public Testing::RenderTest {
protected:
    // Takes the flag by reference because a completion called inside RunFrames sets it while the
    // loop runs. The sleep gives the encoding real time to finish, as frames alone may pass too
    // quickly. If patience runs out it just returns, so callers check the result afterwards.
    void RunUntil(const bool& done) {
        for (int i = 0; i < kPatience && !done; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};
using FakeCaptures = Testing::EngineTest;
}  // namespace

TEST_F(Captures, WritesTheDrawnFrameAfterItIsDrawnAndCompletesOnTheMainThread) {
    AddImage(Canvas(), "red", "ui/white", {}, {200, 200}, {1, 0, 0, 1});
    ScreenCapture capture(*m_engine, *s_window);
    EXPECT_EQ(ScreenCapture::Current(), &capture);
    const auto file = m_storage.Path() / "shots" / "one.png";
    bool done = false, written = false;
    std::thread::id where;
    capture.CaptureToFile(file, [&](bool ok) {
        done = true;
        written = ok;
        where = std::this_thread::get_id();
    });
    // The request only counts as pending here; nothing is read before the frame has been drawn.
    EXPECT_EQ(capture.Pending(), 1u);
    RunFrames(1);
    EXPECT_FALSE(done) << "completions come back at the end of a later frame";
    RunUntil(done);
    ASSERT_TRUE(done);
    EXPECT_TRUE(written);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(capture.Pending(), 0u);

    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes) << file;
    EXPECT_TRUE(Testing::ReadsStrictly(*bytes));
    const auto png = DecodePng(bytes->data(), bytes->size());
    ASSERT_TRUE(png);
    // Draws the unchanged scene again, to have pixels to compare with the decoded file.
    Draw();
    EXPECT_EQ(png->width, kWidth);
    EXPECT_EQ(png->height, kHeight);
    EXPECT_EQ(png->rgba, FrameRgba()) << "the file holds exactly what was drawn";
}

TEST_F(Captures, ReadbackIsRightAfterSdlsOwnReadsOfPartOfTheScreen) {
    AddImage(Canvas(), "red", "ui/white", {100, 0}, {100, 100}, {1, 0, 0, 1});
    m_renderer->DrawFrame(*m_engine);
    // A strip of 7 pixels is far narrower than the frame: read settings left over from it, such as
    // a row length, would skew the full read that follows.
    Uint32 strip[7] = {};
    const SDL_Rect part{0, 0, 7, 1};
    SDL_RenderReadPixels(s_window->Renderer(), &part, SDL_PIXELFORMAT_ARGB8888, strip, sizeof strip);
    Draw();
    // One point lies inside the red square and one to the left of it, so a picture shifted or
    // sheared sideways fails at least one check.
    EXPECT_PRED3(Testing::Near, At(135 + 50, 240), (Testing::Rgba{255, 0, 0, 255}), 3);
    EXPECT_PRED3(Testing::Near, At(135, 240), (Testing::Rgba{0, 0, 0, 255}), 3);
}

TEST_F(Captures, PngBytesSurviveBase64) {
    Canvas();
    ScreenCapture capture(*m_engine, *s_window);
    std::vector<uint8_t> png;
    bool done = false;
    capture.CapturePng([&](std::vector<uint8_t> bytes) {
        png = std::move(bytes);
        done = true;
    });
    RunUntil(done);
    ASSERT_FALSE(png.empty());
    const std::string text = Base64Encode(png);
    // The text has to be one unbroken line, although some encoders wrap Base64 at a fixed width.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64Decode(text), png);
}

TEST_F(FakeCaptures, RequestsOfOneFrameShareOneReadback) {
    StartEngine();
    FakeSource source;
    ScreenCapture capture(*m_engine, source);
    std::vector<uint8_t> a, b;
    capture.CapturePng([&](std::vector<uint8_t> png) { a = std::move(png); });
    capture.CapturePng([&](std::vector<uint8_t> png) { b = std::move(png); });
    RunFrames(1);
    // One frame is enough for the readback but not surely for the encoding, so Finish is needed
    // before the results are looked at.
    capture.Finish();
    EXPECT_EQ(source.reads, 1);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    const auto png = DecodePng(a.data(), a.size());
    ASSERT_TRUE(png);
    // rows come out top first, channels in RGBA order
    const std::vector<uint8_t> expected = {255, 0, 0,   255, 255, 255, 255, 255,
                                           0,   0, 255, 255, 0,   255, 0,   255};
    // The top row, red and white, now comes first, and the blue of the bottom row has moved from
    // first channel to third.
    EXPECT_EQ(png->rgba, expected);
}

TEST_F(FakeCaptures, AFrameIsHandedOverAtTheEndOfItsFrameWithNothingEncoded) {
    StartEngine();
    FakeSource source;
    ScreenCapture capture(*m_engine, source);
    std::vector<uint8_t> png;
    FramePixels got;
    // The frame arrives by reference, so the test copies it to look at it after the call.
    capture.CaptureFrame([&](const FramePixels& frame) { got = frame; });
    capture.CapturePng([&](std::vector<uint8_t> bytes) { png = std::move(bytes); });
    RunFrames(1);
    EXPECT_EQ(source.reads, 1) << "one readback serves both";
    EXPECT_EQ(got.width, 2);
    // 2 x 2 pixels of 4 bytes each.
    EXPECT_EQ(got.pixels.size(), 16u);
    EXPECT_TRUE(png.empty()) << "the encode is not waited for";
    capture.Finish();
    EXPECT_FALSE(png.empty());
    capture.CaptureFrame([&](const FramePixels& frame) { got = frame; });
    RunFrames(1);
    EXPECT_EQ(capture.Pending(), 0u) << "a frame alone is not encoded";
}

TEST_F(FakeCaptures, AFrameThatCannotBeReadFailsEveryRequest) {
    StartEngine();
    FakeSource source;
    source.fail = true;
    ScreenCapture capture(*m_engine, source);
    // The flags start out opposite to what is expected: written is true, so only a callback that
    // reports failure can make it false. frameDone has to stay false, since a raw frame request
    // gets no call when there is no frame.
    bool pngDone = false, fileDone = false, written = true, frameDone = false;
    // Failure reaches this callback as an empty vector, so the flag is set only if it was called
    // and got no bytes.
    capture.CapturePng([&](std::vector<uint8_t> png) { pngDone = png.empty(); });
    capture.CaptureFrame([&](const FramePixels&) { frameDone = true; });
    capture.CaptureToFile(m_storage.Path() / "x.png", [&](bool ok) {
        fileDone = true;
        written = ok;
    });
    RunFrames(1);
    capture.Finish();
    EXPECT_TRUE(pngDone);
    EXPECT_TRUE(fileDone);
    EXPECT_FALSE(written);
    EXPECT_FALSE(frameDone) << "no frame to hand over";
    EXPECT_FALSE(std::filesystem::exists(m_storage.Path() / "x.png"));
    EXPECT_TRUE(LogHas(LogLevel::Error, "the frame could not be read back"));
}

TEST_F(FakeCaptures, AnUnwritableFileIsReportedAndNothingCrashes) {
    StartEngine();
    FakeSource source;
    ScreenCapture capture(*m_engine, source);
    // a file where the folder should be
    std::ofstream(m_storage.Path() / "blocker") << "x";
    // The folder cannot be created because its name belongs to a file. The failure has to come
    // back through the future, and get waits for it.
    EXPECT_FALSE(capture.CaptureNow(m_storage.Path() / "blocker" / "shot.png").get());
}

TEST_F(FakeCaptures, AFrameWrittenNowThatCannotBeReadIsNotWrittenAndTheNextOneIs) {
    StartEngine();
    FakeSource source;
    source.fail = true;
    ScreenCapture capture(*m_engine, source);
    const auto file = m_storage.Path() / "shot.png";
    // No frame is run here: CaptureNow does its own read, and the failure is known from the future
    // alone.
    EXPECT_FALSE(capture.CaptureNow(file).get());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(LogHas(LogLevel::Error, "the frame could not be read back"));
    source.fail = false;
    ASSERT_TRUE(capture.CaptureNow(file).get()) << "the buffer of the failed read serves the next";
    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(Testing::ReadsStrictly(*bytes));
}

TEST_F(FakeCaptures, AFrameWrittenNowComesAfterTheCapturesAskedForBeforeItAndOutlivesTheService) {
    StartEngine();
    FakeSource source;
    const auto file = m_storage.Path() / "now" / "shot.png";
    std::future<bool> written;
    std::vector<uint8_t> earlier;
    {
        ScreenCapture capture(*m_engine, source);
        capture.CapturePng([&](std::vector<uint8_t> png) { earlier = std::move(png); });
        written = capture.CaptureNow(file);
        // No frame has been run, yet both reads are done: CaptureNow first serves the request that
        // was waiting and then reads the frame for itself.
        EXPECT_EQ(source.reads, 2) << "the capture asked for first has its own readback";
        // The earlier PNG comes through a callback, which has to run while the service and the
        // vector it fills both exist.
        capture.Finish();
        EXPECT_FALSE(earlier.empty());
    }
    // The service is gone by now; the future must still deliver, and the file must be complete
    // once it does.
    ASSERT_TRUE(written.get());
    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes) << file;
    EXPECT_TRUE(Testing::ReadsStrictly(*bytes));
    EXPECT_EQ(*bytes, earlier) << "the same frame, encoded alike";
}

TEST_F(FakeCaptures, ServiceGoneBeforeItsCaptureCompletesIsHarmless) {
    StartEngine();
    FakeSource source;
    bool called = false;
    {
        ScreenCapture capture(*m_engine, source);
        capture.CapturePng([&](std::vector<uint8_t>) { called = true; });
        // One frame takes the request past its readback, so the service is destroyed with a
        // capture already under way.
        RunFrames(1);
    }
    // Later frames would be the place for a late completion; none may reach a callback of the
    // destroyed service.
    RunFrames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(ScreenCapture::Current(), nullptr);
}

// A 4 x 2 frame bottom row first in BGRA order: its left block red over black,
// its right block white over blue.
TEST(ShrinkFrame, EachPixelIsTheMeanOfItsBlockInOpaqueRgbaRowsTopFirst) {
    FramePixels frame{4, 2, FramePixels::Order::Bgra, true,
                      {0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                       0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}};
    // The longer side is 4 and may be at most 2, so the factor is 2 and each 2 x 2 block becomes
    // one pixel.
    const FramePixels small = ShrinkFrame(frame, 2);
    EXPECT_EQ(small.width, 2);
    EXPECT_EQ(small.height, 1);
    EXPECT_EQ(small.order, FramePixels::Order::Rgba);
    EXPECT_FALSE(small.bottomUp);
    // Red over black gives (255 + 255 + 0 + 0) / 4 = 127.5 in the red channel, rounded up to 128.
    // White over blue gives the same in red and green, while blue is 255 in all four pixels and
    // stays so.
    EXPECT_EQ(small.pixels, (std::vector<uint8_t>{128, 0, 0, 255, 128, 128, 255, 255}));
}

struct ShrinkSize {
    // maxSide bounds the longer side; the last two are the size expected after shrinking.
    int width, height, maxSide, shrunkWidth, shrunkHeight;
};
class ShrinkFrameSize : public ::testing::TestWithParam<ShrinkSize> {};
TEST_P(ShrinkFrameSize, ByAWholeFactorToAtMostTheSide) {
    const ShrinkSize c = GetParam();
    FramePixels frame{c.width, c.height, FramePixels::Order::Rgba, false,
                      std::vector<uint8_t>(size_t(c.width) * size_t(c.height) * 4, 7)};
    const FramePixels small = ShrinkFrame(frame, c.maxSide);
    EXPECT_EQ(small.width, c.shrunkWidth);
    EXPECT_EQ(small.height, c.shrunkHeight);
    EXPECT_EQ(small.pixels.size(), size_t(c.shrunkWidth) * size_t(c.shrunkHeight) * 4);
}
// The factor is the smallest whole number that brings the longer side within the bound: 2340 / 512
// is about 4.6, so 5, which gives 216 x 468. A frame that already fits keeps its size. For 3 x
// 1000 the factor is 2 and the width 3 / 2 is cut to 1, and an empty frame has to stay empty
// without a division by zero.
INSTANTIATE_TEST_SUITE_P(Frames, ShrinkFrameSize,
                         ::testing::Values(ShrinkSize{1080, 2340, 512, 216, 468}, ShrinkSize{24, 52, 512, 24, 52},
                                           ShrinkSize{3, 1000, 512, 1, 500}, ShrinkSize{0, 0, 512, 0, 0}));
