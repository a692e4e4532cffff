#include "platform/render/LayerTargets.h"

#include "platform/support/Log.h"

namespace Platform {

void LayerTargets::Clear() {
    for (SDL_Texture* t : m_targets) SDL_DestroyTexture(t);
    m_targets.clear();
    m_inUse = 0;
    for (const Kept& k : m_kept) SDL_DestroyTexture(k.texture);
    m_kept.clear();
    DropUnderlay();
}

LayerTargets::Underlay* LayerTargets::KeepUnderlay() {
    if (!m_underlay.texture) m_underlay.texture = Make();
    return m_underlay.texture ? &m_underlay : nullptr;
}

void LayerTargets::DropUnderlay() {
    if (m_underlay.texture) SDL_DestroyTexture(m_underlay.texture);
    m_underlay = {};
}

void LayerTargets::SetSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    Clear();
    m_width = width;
    m_height = height;
}

SDL_Texture* LayerTargets::Make() {
    SDL_Texture* t =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_width, m_height);
    if (!t) {
        static bool told = false;
        if (!told) Log::Error(std::string("layers cannot be drawn: ") + SDL_GetError());
        told = true;
        return nullptr;
    }
    // layers are copied pixel for pixel
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

SDL_Texture* LayerTargets::Take() {
    if (m_inUse == m_targets.size()) {
        SDL_Texture* t = Make();
        if (!t) return nullptr;
        m_targets.push_back(t);
    }
    return m_targets[m_inUse++];
}

LayerTargets::Kept* LayerTargets::Keep(const void* group) {
    for (Kept& k : m_kept)
        if (k.group == group) return &k;
    if (m_kept.size() == kMaxKept) return nullptr;
    SDL_Texture* t = Make();
    if (!t) return nullptr;
    m_kept.push_back({group, 0, {}, t});
    return &m_kept.back();
}

}  // namespace Platform
