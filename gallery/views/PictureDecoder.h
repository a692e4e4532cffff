#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/WorkerThread.h"

namespace Pavrel::InGameGallery {

// A gallery picture read and decoded off the main thread.
struct DecodedPicture {
    // none when the file is missing, is not a PNG or is too large to decode
    Platform::SpritePtr sprite;
    // the file's own size in pixels (the sprite may be smaller)
    Platform::Vec2 nativeSize{};
    std::string error;
};

// Reads and decodes gallery pictures on a background thread; Poll() hands the
// results over on the main thread. Pictures are shrunk by a whole factor to at
// most kMaxSide pixels a side: the gallery never shows them larger, and smaller
// textures upload without stalling a frame.
class PictureDecoder {
public:
    static constexpr int kMaxSide = 1024;
    using Done = std::function<void(DecodedPicture)>;

    void Decode(std::filesystem::path file, Done done);
    // Runs the completions of finished decodes.
    void Poll() { m_worker.DeliverCompleted(); }
    size_t Pending() const { return m_worker.InFlight(); }

    // The decode itself (also used by benchmarks).
    static DecodedPicture DecodeFile(const std::filesystem::path& file);

private:
    Platform::WorkerThread m_worker;
};

}  // namespace Pavrel::InGameGallery
