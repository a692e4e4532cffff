#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Platform {

// Screen-sized render targets for alpha groups and masks, taken and given back
// in nesting order and kept from frame to frame. Beside them, the layers kept
// for fading groups whose content is unchanged, so that a fade blends the
// layer down again rather than drawing the group into it: at most kMaxKept,
// each the size of its group's bounds, freed when their group is no longer
// drawn through a layer or the output's size changes. And one kept underlay,
// the output's size: what the first items of a frame drew, copied where they
// are unchanged.
class LayerTargets {
public:
    static constexpr size_t kMaxKept = 2;
    // A render target and the output's pixels it spans (its own size, from where it starts).
    struct Target {
        SDL_Texture* texture = nullptr;
        SDL_Rect area{};
    };
    // `content` is the digest of what the layer holds, `drawn` the part of it
    // drawn (empty: nothing yet), which its target spans once Fit.
    struct Kept {
        const void* group;
        uint64_t content;
        SDL_Rect drawn;
        Target target;
    };

    // What a frame's first items (`count` of them, of this digest) drew over
    // the cleared output: the kept underlay.
    struct Underlay {
        Target target;
        size_t count = 0;
        uint64_t content = 0;
    };

    explicit LayerTargets(SDL_Renderer* renderer) : m_renderer(renderer) { m_kept.reserve(kMaxKept); }
    LayerTargets(const LayerTargets&) = delete;
    LayerTargets& operator=(const LayerTargets&) = delete;
    ~LayerTargets() { Clear(); }

    // Drops every target when the output size changed.
    void SetSize(int width, int height);
    // The next free target, the output's size; none when the renderer cannot make one.
    Target Take();
    void GiveBack() { --m_inUse; }
    // The layer kept for `group`, added when it has none and fewer than kMaxKept
    // are kept; none when there is no room.
    Kept* Keep(const void* group);
    // Gives a kept layer a target spanning its drawn part, made anew when its
    // own is smaller; false when the renderer cannot make one.
    bool Fit(Kept& kept);
    // The underlay, its texture made when it has none (none when the renderer cannot make one).
    Underlay* KeepUnderlay();
    const Underlay& KeptUnderlay() const { return m_underlay; }
    void DropUnderlay();
    // Frees the kept layers of the groups `drawn` no longer tells of.
    template <typename Drawn>
    void KeepOnly(Drawn drawn) {
        std::erase_if(m_kept, [&](const Kept& k) {
            if (drawn(k.group)) return false;
            if (k.target.texture) SDL_DestroyTexture(k.target.texture);
            return true;
        });
    }

private:
    void Clear();
    SDL_Texture* Make(int width, int height);

    SDL_Renderer* m_renderer;
    std::vector<SDL_Texture*> m_targets;
    std::vector<Kept> m_kept;
    Underlay m_underlay;
    size_t m_inUse = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace Platform
