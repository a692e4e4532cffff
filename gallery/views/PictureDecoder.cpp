/*
 * Turns PNG files into sprites while the main thread keeps running. Decode posts a job to the
 * worker; the job's completion, run from Poll, queues the result in m_ready, and Poll then calls
 * one waiting callback. Results therefore arrive only as long as Poll keeps being called.
 */
#include "gallery/views/PictureDecoder.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/formats/Png.h"
#include "platform/storage/Files.h"

namespace Pavrel::InGameGallery {
namespace {
// Averages f x f blocks of straight RGBA8 pixels.
std::vector<uint8_t> Shrink(const Platform::PngImage& image, int f, int& width, int& height) {
    // Whole division drops the remainder: 2050 pixels at f = 3 give 683, and the last column is
    // not read.
    width = image.width / f;
    height = image.height / f;
    std::vector<uint8_t> out(size_t(width) * size_t(height) * 4);
    const int n = f * f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < f; ++dy) {
                    const uint8_t* row =
                        image.rgba.data() + (size_t(y * f + dy) * size_t(image.width) + size_t(x * f)) * 4;
                    for (int dx = 0; dx < f; ++dx) sum += row[dx * 4 + c];
                }
                out[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(c)] = uint8_t(sum / n);
            }
    return out;
}
}  // namespace

DecodedPicture PictureDecoder::DecodeFile(const std::filesystem::path& file) {
    DecodedPicture out;
    const auto bytes = Platform::ReadFileBytes(file);
    if (!bytes) {
        out.error = "the file is missing or cannot be read";
        return out;
    }
    // a picture larger than the decoder's limit is refused before anything is allocated
    auto image = Platform::DecodePng(bytes->data(), bytes->size(), &out.error);
    if (!image) return out;
    out.nativeSize = {float(image->width), float(image->height)};
    // Rounds up, so 1024 pixels give 1 and stay as they are, while 1025 give 2 and shrink to 512.
    const int f = (std::max(image->width, image->height) + kMaxSide - 1) / kMaxSide;
    // A side shorter than f would shrink to 0, so a 5000 x 3 picture, with f = 5, keeps its full
    // size.
    if (f <= 1 || image->width < f || image->height < f) {
        out.sprite = Platform::Resources::MakeSprite(file.filename().string(), image->width, image->height,
                                                     std::move(image->rgba));
        return out;
    }
    int w = 0, h = 0;
    std::vector<uint8_t> small = Shrink(*image, f, w, h);
    out.sprite = Platform::Resources::MakeSprite(file.filename().string(), w, h, std::move(small));
    return out;
}

void PictureDecoder::Decode(std::filesystem::path file, Done done) {
    m_worker.Post([this, file = std::move(file),
                   done = std::move(done)]() mutable -> Platform::WorkerThread::Completion {
        auto picture = std::make_shared<DecodedPicture>(DecodeFile(file));
        // runs in Poll, on the main thread
        return [this, picture, done = std::move(done)] {
            // std::function needs a copyable callable, so the picture is held by shared pointer;
            // it can be moved out because each entry runs once.
            m_ready.push_back([picture, done] { done(std::move(*picture)); });
        };
    });
}

void PictureDecoder::Poll() {
    m_worker.DeliverCompleted();
    if (m_ready.empty()) return;
    const std::function<void()> next = std::move(m_ready.front());
    // Removed before the call, so a callback that polls again does not meet its own entry.
    m_ready.pop_front();
    next();
}

}  // namespace Pavrel::InGameGallery
