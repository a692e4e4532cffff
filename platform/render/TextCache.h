#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/Parts.h"

namespace Platform {

class Node;

// A label drawn into a texture: white, premultiplied, tinted when drawn.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // screen pixels per canvas unit it was drawn at
    float pixelsPerUnit = 1.0f;
};

// Labels rendered once per node and kept until their text, size, alignment or
// wrap width changes; small changes of on-screen scale reuse the texture.
// The font is the system's DejaVu Sans Bold, looked up at run time.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // The font file in use; empty when none was found.
    static std::filesystem::path FontFile();

    // None for empty text or when there is no font.
    const TextTexture* Get(const Node& node, const TextLabel& label, float pixelsPerUnit, float wrapUnits);
    // Frees the labels of destroyed nodes.
    void Sweep();
    unsigned Renders() const { return m_renders; }

private:
    struct Entry {
        Ref<Node> node;
        std::string text;
        float fontSize = 0;
        TextAlign align = TextAlign::Center;
        float wrapUnits = 0;
        // the on-screen scale asked for when it was rendered (glyph sizes are clamped)
        float askedPixelsPerUnit = 0;
        // the last attempt failed: not tried again until the label changes
        bool failed = false;
        TextTexture drawn;
    };
    TTF_Font* FontOfSize(int pixels);
    bool Render(Entry& entry, const TextLabel& label, float pixelsPerUnit, float wrapUnits);

    SDL_Renderer* m_renderer;
    bool m_ttfStarted = false;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<const Node*, Entry> m_entries;
    // premultiplied glyph pixels on their way to a texture, kept between renders
    std::vector<Uint32> m_scratch;
    unsigned m_renders = 0;
};

}  // namespace Platform
