/*
 * Turns drawn frames into RGB rows, PNGs and shrunk pictures, and runs the queue of capture
 * requests. A request waits in m_requests until the end of the frame, when Read makes one readback
 * for the batch, answers frame requests at once and posts the others to m_worker. PollCompleted
 * re-arms itself while encodes are in flight, and the completions it delivers return pixel buffers
 * to m_spare. CaptureNow reads immediately and encodes through RunAside instead.
 */
#include "platform/window/Capture.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/formats/Png.h"
#include "platform/jobs/RunAside.h"
#include "platform/storage/Storage.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
ScreenCapture* g_current = nullptr;

// Whole and atomically; `durable`: flushed to the device before it counts as written.
bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& png, bool durable) {
    // A bare file name has an empty parent path and goes to the current folder.
    Storage folder(file.parent_path().empty() ? "." : file.parent_path());
    folder.SetDurable(durable);
    return folder.WriteBytes(file.filename().string(), png.data(), png.size());
}
}  // namespace

void FrameRowToRgb(const FramePixels& frame, int y, uint8_t* rgb) {
    const size_t w = size_t(frame.width), h = size_t(frame.height);
    // Green is at index 1 in both orders; only red and blue trade places.
    const int r = frame.order == FramePixels::Order::Bgra ? 2 : 0, b = 2 - r;
    // With bottomUp and a height of 3, y 0 starts at the buffer's row 2.
    const uint8_t* in = frame.pixels.data() + (frame.bottomUp ? h - 1 - size_t(y) : size_t(y)) * w * 4;
    for (size_t x = 0; x < w; ++x, in += 4, rgb += 3) {
        rgb[0] = in[r];
        rgb[1] = in[1];
        rgb[2] = in[b];
    }
}

void FrameToRgb(const FramePixels& frame, uint8_t* rgb) {
    for (int y = 0; y < frame.height; ++y) FrameRowToRgb(frame, y, rgb + size_t(y) * size_t(frame.width) * 3);
}

FramePixels ShrinkFrame(const FramePixels& frame, int maxSide) {
    FramePixels out;
    out.order = FramePixels::Order::Rgba;
    if (frame.width <= 0 || frame.height <= 0 || maxSide <= 0) return out;
    // Rounded up so that the longer side fits: 1920 x 1080 with maxSide 500 gives factor 4, hence
    // 480 x 270.
    const int factor = (std::max(frame.width, frame.height) + maxSide - 1) / maxSide;
    // Source columns and rows left over by the division are dropped at the right and bottom. A
    // thin side is kept at 1: 1000 x 2 with maxSide 100 has factor 10 and becomes 100 x 1.
    out.width = std::max(1, frame.width / factor);
    out.height = std::max(1, frame.height / factor);
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
    const size_t w = size_t(frame.width);
    const int r = frame.order == FramePixels::Order::Bgra ? 2 : 0, b = 2 - r;
    uint8_t* o = out.pixels.data();
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x, o += 4) {
            // The clamp matters for a side that was raised to 1: two source rows under factor 10
            // end at 2, not 10. A block therefore holds at least one pixel, and n is not zero
            // below.
            const int x1 = std::min(frame.width, (x + 1) * factor), y1 = std::min(frame.height, (y + 1) * factor);
            uint32_t sum[3] = {0, 0, 0}, n = 0;
            for (int sy = y * factor; sy < y1; ++sy) {
                const size_t row = frame.bottomUp ? size_t(frame.height - 1 - sy) : size_t(sy);
                const uint8_t* in = frame.pixels.data() + (row * w + size_t(x * factor)) * 4;
                for (int sx = x * factor; sx < x1; ++sx, in += 4, ++n) {
                    sum[0] += in[r];
                    sum[1] += in[1];
                    sum[2] += in[b];
                }
            }
            // Adding n / 2 rounds to the nearest value: a sum of 10 over 4 pixels gives 3.
            for (int c = 0; c < 3; ++c) o[c] = uint8_t((sum[c] + n / 2) / n);
            o[3] = 255;
        }
    return out;
}

std::vector<uint8_t> EncodeFramePng(const FramePixels& frame) {
    return EncodePngRows(frame.width, frame.height, PngPixels::Rgb,
                         [&](int y, uint8_t* row) { FrameRowToRgb(frame, y, row); });
}

ScreenCapture::ScreenCapture(Engine& engine, IFrameSource& source)
    : m_engine(engine), m_source(source), m_self(std::make_shared<ScreenCapture*>(this)) {
    g_current = this;
}

// Clearing the shared pointer turns end-of-frame steps still queued in the engine into no-ops.
ScreenCapture::~ScreenCapture() {
    *m_self = nullptr;
    // A service built later may have taken this place and must keep it.
    if (g_current == this) g_current = nullptr;
    m_worker.WaitIdle();
}

ScreenCapture* ScreenCapture::Current() { return g_current; }

void ScreenCapture::CapturePng(PngDone done) { Add({{}, std::move(done), {}, {}}); }

void ScreenCapture::CaptureToFile(std::filesystem::path file, FileDone done) {
    Add({std::move(file), {}, std::move(done), {}});
}

void ScreenCapture::CaptureFrame(FrameDone done) { Add({{}, {}, {}, std::move(done)}); }

std::future<bool> ScreenCapture::CaptureNow(std::filesystem::path file) {
    ReadRequested();
    FramePixels frame;
    if (!ReadInto(frame, &IFrameSource::ReadWholeFrame)) {
        // The buffer goes back to the spares even though the read failed.
        m_spare.push_back(std::move(frame.pixels));
        std::promise<bool> failed;
        failed.set_value(false);
        return failed.get_future();
    }
    // The job owns its frame and path and does not touch this object, which is what lets it
    // outlive the service. Its buffer does not return to m_spare.
    return RunAside([frame = std::move(frame), file = std::move(file)] {
        const std::vector<uint8_t> png = EncodeFramePng(frame);
        return !png.empty() && WriteFile(file, png, false);
    });
}

void ScreenCapture::Add(Request request) {
    m_requests.push_back(std::move(request));
    // The first request of a batch schedules the read; later ones join it.
    if (!m_readScheduled) {
        m_readScheduled = true;
        WatchEndOfFrame(&ScreenCapture::ReadRequested);
    }
}

void ScreenCapture::WatchEndOfFrame(void (ScreenCapture::*step)()) {
    m_engine.AtEndOfFrame([self = std::weak_ptr(m_self), step] {
        if (auto p = self.lock(); p && *p) ((*p)->*step)();
    });
}

// End of the frame the requests were made in: one readback serves them all.
void ScreenCapture::ReadRequested() {
    m_readScheduled = false;
    // Empty when CaptureNow or Finish has served the batch before this scheduled step came round.
    if (m_requests.empty()) return;
    std::vector<Request> requests;
    // Taken out before reading, so a request made from a frame callback starts a new batch and
    // leaves this one unchanged.
    requests.swap(m_requests);
    Read(std::move(requests));
}

bool ScreenCapture::ReadInto(FramePixels& frame, bool (IFrameSource::*readFrame)(FramePixels&)) {
    if (!m_spare.empty()) {
        frame.pixels = std::move(m_spare.back());
        m_spare.pop_back();
    }
    m_engine.DrawForReadBack();
    const bool read = (m_source.*readFrame)(frame);
    if (!read) Log::Error("screen capture: the frame could not be read back");
    return read;
}

void ScreenCapture::Read(std::vector<Request> requests) {
    FramePixels frame;
    const bool read = ReadInto(frame, &IFrameSource::ReadFrame);
    // frames are handed over at once, from the buffer itself
    std::erase_if(requests, [&](Request& r) {
        // Frame requests leave the list even when the read failed, so they are not passed on to
        // the encoder.
        if (!r.frame) return false;
        if (read) r.frame(frame);
        return true;
    });
    if (requests.empty()) {
        m_spare.push_back(std::move(frame.pixels));
        return;
    }

    // A failed read is posted too: png stays empty, and the callbacks still run, with no bytes or
    // with false.
    m_worker.Post([read, frame = std::move(frame), requests = std::move(requests), this]() mutable {
        std::vector<uint8_t> png;
        if (read) png = EncodeFramePng(frame);
        std::vector<bool> written(requests.size(), false);
        for (size_t i = 0; i < requests.size(); ++i)
            if (!png.empty() && !requests[i].file.empty()) written[i] = WriteFile(requests[i].file, png, true);
        // The completion runs on the main thread while this service lives (see ~ScreenCapture).
        return [this, png = std::move(png), written = std::move(written), requests = std::move(requests),
                buffer = std::move(frame.pixels)]() mutable {
            m_spare.push_back(std::move(buffer));
            for (size_t i = 0; i < requests.size(); ++i) {
                // Passed as a copy, since several requests may share the same bytes.
                if (requests[i].png) requests[i].png(png);
                if (requests[i].written) requests[i].written(written[i]);
            }
        };
    });
    // One poll at a time is enough, as it delivers for all batches.
    if (!m_pollScheduled) {
        m_pollScheduled = true;
        WatchEndOfFrame(&ScreenCapture::PollCompleted);
    }
}

// Encodes finish in the background; their completions are picked up at the end
// of each frame until none is left.
void ScreenCapture::PollCompleted() {
    m_pollScheduled = false;
    m_worker.DeliverCompleted();
    if (m_worker.InFlight() > 0) {
        m_pollScheduled = true;
        WatchEndOfFrame(&ScreenCapture::PollCompleted);
    }
}

// The order matters: waiting requests are read first so that their encodes are among those waited
// for, and completions run last. A request made by one of those completions stays queued for the
// next end of frame.
void ScreenCapture::Finish() {
    if (!m_requests.empty()) ReadRequested();
    m_worker.WaitIdle();
    m_worker.DeliverCompleted();
}

}  // namespace Platform
