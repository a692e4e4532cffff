#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/jobs/WorkerThread.h"
#include "platform/support/Math.h"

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
    // Hands over one finished picture: each makes a texture when next drawn, and
    // one upload a frame keeps every frame short.
    void Poll();
    // Decodes not yet handed over.
    size_t Pending() const { return m_worker.InFlight() + m_ready.size(); }

    // The decode itself (also used by benchmarks).
    static DecodedPicture DecodeFile(const std::filesystem::path& file);

private:
    Platform::WorkerThread m_worker;
    std::deque<std::function<void()>> m_ready;
};

}  // namespace Pavrel::InGameGallery
