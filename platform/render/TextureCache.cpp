#include "platform/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/formats/PngReader.h"
#include "platform/jobs/RunAside.h"
#include "platform/render/BlendModes.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
// bytes of decoded rows a streamed upload holds at a time
constexpr size_t kStreamBandBytes = size_t(256) << 10;
}  // namespace

void PremultiplyRgba(const uint8_t* rgba, size_t pixels, uint8_t* out) {
    // Art is mostly fully opaque or fully clear: those pixels are copied as they are.
    for (size_t i = 0; i < pixels; ++i, rgba += 4, out += 4) {
        const unsigned a = rgba[3];
        if (a == 255) {
            if (out != rgba) std::memcpy(out, rgba, 4);
        } else if (a == 0) {
            std::memset(out, 0, 4);
        } else {
            // c * a / 255, rounded, without a division
            auto mul = [a](unsigned c) {
                const unsigned t = c * a + 128;
                return uint8_t((t + (t >> 8)) >> 8);
            };
            out[0] = mul(rgba[0]);
            out[1] = mul(rgba[1]);
            out[2] = mul(rgba[2]);
            out[3] = uint8_t(a);
        }
    }
}

SDL_Texture* MakePremultipliedTexture(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba) {
    // ABGR8888 is R, G, B, A in memory.
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(t, PremultipliedBlend());
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

TextureCache::~TextureCache() {
    for (auto& [sheet, entry] : m_entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const SpritePtr& sprite) {
    if (!sprite->sheet) return nullptr;
    auto [it, added] = m_entries.try_emplace(sprite->sheet.get());
    Entry& e = it->second;
    if (!added) {
        if (!e.sheet.expired()) return e.texture;
        // A new sheet at the address of a freed one.
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    e.sheet = sprite->sheet;
    e.texture = Upload(*sprite);
    return e.texture;
}

SDL_Texture* TextureCache::Upload(const Sprite& sprite) {
    SpriteSheet& sheet = *sprite.sheet;
    std::string error;
    if (sheet.file.empty() && !sheet.HasPixels()) {
        Log::Error("sprite \"" + sprite.name + "\" has no pixels to draw");
        return nullptr;
    }
    SDL_Texture* t = nullptr;
    if (!sheet.HasPixels()) {
        std::vector<uint8_t> bytes;
        const auto reader = sheet.OpenFile(bytes, &error);
        if (!reader) {
            Log::Error("sprite \"" + sprite.name + "\" cannot be decoded: " + error);
            return nullptr;
        }
        t = MakePremultipliedTexture(m_renderer, reader->Width(), reader->Height(), nullptr);
        if (t && !Stream(*reader, t, error)) {
            Log::Error("sprite \"" + sprite.name + "\" cannot be decoded: " + error);
            SDL_DestroyTexture(t);
            return nullptr;
        }
    } else {
        const size_t pixels = size_t(sheet.width) * size_t(sheet.height);
        // A sheet read from a file is dropped after the upload, so it is premultiplied
        // in place; pixels made at run time stay as they are for another renderer.
        std::vector<uint8_t> copy;
        uint8_t* premultiplied = sheet.pixels.data();
        if (sheet.file.empty()) {
            copy.resize(pixels * 4);
            premultiplied = copy.data();
        }
        // sheets loaded ahead were premultiplied on the loading threads
        if (!sheet.premultiplied) PremultiplyRgba(sheet.pixels.data(), pixels, premultiplied);
        t = MakePremultipliedTexture(m_renderer, sheet.width, sheet.height, premultiplied);
    }
    // The GPU holds the pixels now (or never will): the file gives them again if need be.
    FreeAside(sheet.Release());
    if (!t) {
        Log::Error("sprite \"" + sprite.name + "\" cannot become a texture: " + SDL_GetError());
        return nullptr;
    }
    ++m_uploads;
    return t;
}

void TextureCache::FreeAside(std::vector<uint8_t> pixels) {
    if (pixels.capacity() == 0) return;
    std::erase_if(m_freeing, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_freeing.push_back(RunAside([gone = std::move(pixels)]() mutable { std::vector<uint8_t>().swap(gone); }));
}

bool TextureCache::Stream(PngReader& reader, SDL_Texture* texture, std::string& error) {
    const int w = reader.Width(), h = reader.Height();
    const size_t stride = size_t(w) * 4;
    const int rows = std::clamp(int(kStreamBandBytes / stride), 1, h);
    std::vector<uint8_t> band(stride * size_t(rows));
    for (int y = 0; y < h; y += rows) {
        const int n = std::min(rows, h - y);
        if (!reader.ReadRows(band.data(), n, error)) return false;
        PremultiplyRgba(band.data(), size_t(w) * size_t(n), band.data());
        const SDL_Rect r{0, y, w, n};
        SDL_UpdateTexture(texture, &r, band.data(), int(stride));
    }
    return true;
}

void TextureCache::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.sheet.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
