#pragma once
#include <SDL.h>

#include <vector>

namespace Platform {

// Screen-sized render targets for alpha groups and masks, taken and given back
// in nesting order and kept from frame to frame.
class LayerTargets {
public:
    explicit LayerTargets(SDL_Renderer* renderer) : m_renderer(renderer) {}
    LayerTargets(const LayerTargets&) = delete;
    LayerTargets& operator=(const LayerTargets&) = delete;
    ~LayerTargets() { Clear(); }

    // Drops every target when the output size changed.
    void SetSize(int width, int height);
    // The next free target; none when the renderer cannot make one.
    SDL_Texture* Take();
    void GiveBack() { --m_inUse; }

private:
    void Clear();

    SDL_Renderer* m_renderer;
    std::vector<SDL_Texture*> m_targets;
    size_t m_inUse = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace Platform
