#pragma once
#include <SDL.h>

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Sprite.h"

namespace Platform {

class PngReader;

// One texture per sprite sheet (an atlas page, a picture file, pixels made at
// run time), uploaded premultiplied the first time one of its sprites is drawn
// and kept while the sheet lives. Sheets never change, so nothing is uploaded
// twice; a sheet read from a file drops its CPU pixels once uploaded, and one
// whose pixels are not in memory is decoded straight into its texture a band
// of rows at a time, so that it is never whole in memory beside it.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // None (with an error line, once) when the texture cannot be made.
    SDL_Texture* Get(const SpritePtr& sprite);
    // Frees the textures of sheets nobody holds any more.
    void Sweep();
    unsigned Uploads() const { return m_uploads; }
    size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<SpriteSheet> sheet;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* Upload(const Sprite& sprite);
    // Decodes the rows left into the texture, a band at a time; false (with `error`) on a damaged picture.
    static bool Stream(PngReader& reader, SDL_Texture* texture, std::string& error);
    // Gives the memory of a sheet's uploaded pixels back beside the drawing
    // thread: unmapping a page's worth is a good part of a millisecond that the
    // frame waiting for its picture need not spend.
    void FreeAside(std::vector<uint8_t> pixels);

    SDL_Renderer* m_renderer;
    std::unordered_map<const SpriteSheet*, Entry> m_entries;
    // pixels being freed; a cache that goes waits for them
    std::vector<std::future<void>> m_freeing;
    unsigned m_uploads = 0;
};

// Straight-alpha RGBA8 to premultiplied RGBA8.
void PremultiplyRgba(const uint8_t* rgba, size_t pixels, uint8_t* out);

// A static texture of premultiplied RGBA8 rows (width x 4 bytes each) that draws
// with the premultiplied blend, filtered linearly; none when SDL cannot make it.
// Without `rgba` its pixels are left for the caller to fill.
SDL_Texture* MakePremultipliedTexture(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba);

}  // namespace Platform
