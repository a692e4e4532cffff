#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/jobs/WorkerThread.h"

namespace Platform {

class Engine;

// A drawn frame as the display hands it back, in the display's own layout so
// that the main thread only copies: 8-bit channels in one of two orders, rows
// top first or bottom first, no padding.
struct FramePixels {
    enum class Order : uint8_t { Bgra, Rgba };
    int width = 0;
    int height = 0;
    Order order = Order::Bgra;
    bool bottomUp = false;
    std::vector<uint8_t> pixels;
};

// Reads the frame drawn last, before it is presented.
class IFrameSource {
public:
    virtual ~IFrameSource() = default;
    // The game's screen: fills `out` (reusing its buffer); false when nothing could be read.
    virtual bool ReadFrame(FramePixels& out) = 0;
    // The whole frame, the bars around a letterboxed game included.
    virtual bool ReadWholeFrame(FramePixels& out) { return ReadFrame(out); }
};

// Screen captures. A request made during a frame reads that frame back once it
// has been drawn (on the main thread, a plain copy); the PNG is encoded and
// written by a background thread, and the completion runs back on the main
// thread at the end of a later frame.
class ScreenCapture {
public:
    // PNG bytes of the whole screen (24-bit RGB); empty when the capture failed.
    using PngDone = std::function<void(std::vector<uint8_t> png)>;
    using FileDone = std::function<void(bool written)>;
    using FrameDone = std::function<void(const FramePixels& frame)>;

    ScreenCapture(Engine& engine, IFrameSource& source);
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;
    // Waits for the encodes in flight; their completions do not run.
    ~ScreenCapture();

    // The capture service of the running game; none in runs that draw nothing.
    static ScreenCapture* Current();

    void CapturePng(PngDone done);
    // Writes the PNG to `file` (whole, atomically; folders are created).
    void CaptureToFile(std::filesystem::path file, FileDone done = {});
    // The frame itself, handed over as soon as it is read (at the end of this
    // frame, nothing encoded); not called when it cannot be read.
    void CaptureFrame(FrameDone done);
    // Reads the whole frame that was drawn last at once, bars included (it must
    // not have been presented yet); captures asked for before it are served first.
    // The file is encoded and written beside the main thread, whole and atomically
    // but not flushed to the device (a picture for tools, which a quitting game
    // should not wait on), while the game goes on with its own work: the future
    // tells whether it was written, and outlives this service.
    std::future<bool> CaptureNow(std::filesystem::path file);
    // A buffer for a frame, made ahead (off the main thread): the next readback
    // writes into memory that is already there rather than growing its own.
    void AddSpare(std::vector<uint8_t> buffer) { m_spare.push_back(std::move(buffer)); }
    // Blocks until every capture has been encoded and runs the completions (before quitting).
    void Finish();
    // Captures asked for and not yet completed.
    size_t Pending() const { return m_requests.size() + m_worker.InFlight(); }

private:
    struct Request {
        std::filesystem::path file;
        PngDone png;
        FileDone written;
        FrameDone frame;
    };
    void Add(Request request);
    void ReadRequested();
    // The frame drawn last through `read`, into a spare buffer; false (with an error line) when it cannot be read.
    bool ReadInto(FramePixels& frame, bool (IFrameSource::*readFrame)(FramePixels&));
    // One readback serves all of `requests`.
    void Read(std::vector<Request> requests);
    void PollCompleted();
    void WatchEndOfFrame(void (ScreenCapture::*step)());

    Engine& m_engine;
    IFrameSource& m_source;
    std::vector<Request> m_requests;
    // frame buffers handed back by finished encodes, so a readback never allocates
    std::vector<std::vector<uint8_t>> m_spare;
    bool m_readScheduled = false;
    bool m_pollScheduled = false;
    // lets end-of-frame work outlive this service harmlessly
    std::shared_ptr<ScreenCapture*> m_self;
    WorkerThread m_worker;
};

// Row `y` of a frame (top first) as RGB8, the capture's file layout; `rgb` holds width x 3.
void FrameRowToRgb(const FramePixels& frame, int y, uint8_t* rgb);
// A frame as RGB8 rows top first; `rgb` holds width x height x 3.
void FrameToRgb(const FramePixels& frame, uint8_t* rgb);
// A frame shrunk by a whole factor to at most `maxSide` pixels a side, each
// pixel the mean of the block it stands for: opaque RGBA8 rows, top first.
FramePixels ShrinkFrame(const FramePixels& frame, int maxSide);
// A frame as a PNG of its RGB8 pixels, converted row by row as it is compressed.
std::vector<uint8_t> EncodeFramePng(const FramePixels& frame);

}  // namespace Platform
