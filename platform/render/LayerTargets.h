#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Platform {

// Screen-sized render targets for alpha groups and masks, taken and given back
// in nesting order and kept from frame to frame. Beside them, the layers kept
// for fading groups whose content is unchanged, so that a fade blends the
// layer down again rather than drawing the group into it: at most kMaxKept
// (each the output's size, 8.3 MB at 1080x1920), freed when their group is no
// longer drawn through a layer or the output's size changes. And one kept
// underlay, the output's size: what the first items of a frame drew, copied
// where they are unchanged.
class LayerTargets {
public:
    static constexpr size_t kMaxKept = 2;
    // `content` is the digest of what the layer holds, `drawn` the part of it drawn (empty: nothing yet).
    struct Kept {
        const void* group;
        uint64_t content;
        SDL_Rect drawn;
        SDL_Texture* texture;
    };

    // What a frame's first items (`count` of them, of this digest) drew over
    // the cleared output: the kept underlay.
    struct Underlay {
        SDL_Texture* texture = nullptr;
        size_t count = 0;
        uint64_t content = 0;
    };

    explicit LayerTargets(SDL_Renderer* renderer) : m_renderer(renderer) { m_kept.reserve(kMaxKept); }
    LayerTargets(const LayerTargets&) = delete;
    LayerTargets& operator=(const LayerTargets&) = delete;
    ~LayerTargets() { Clear(); }

    // Drops every target when the output size changed.
    void SetSize(int width, int height);
    // The next free target; none when the renderer cannot make one.
    SDL_Texture* Take();
    void GiveBack() { --m_inUse; }
    // The layer kept for `group`, made when it has none and fewer than kMaxKept
    // are kept; none when there is no room or the renderer cannot make one.
    Kept* Keep(const void* group);
    // The underlay, its texture made when it has none (none when the renderer cannot make one).
    Underlay* KeepUnderlay();
    const Underlay& KeptUnderlay() const { return m_underlay; }
    void DropUnderlay();
    // Frees the kept layers of the groups `drawn` no longer tells of.
    template <typename Drawn>
    void KeepOnly(Drawn drawn) {
        std::erase_if(m_kept, [&](const Kept& k) {
            if (drawn(k.group)) return false;
            SDL_DestroyTexture(k.texture);
            return true;
        });
    }

private:
    void Clear();
    SDL_Texture* Make();

    SDL_Renderer* m_renderer;
    std::vector<SDL_Texture*> m_targets;
    std::vector<Kept> m_kept;
    Underlay m_underlay;
    size_t m_inUse = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace Platform
