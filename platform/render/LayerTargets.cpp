/*
 * Lends and frees the textures that layers are drawn into. Take hands out the pool entry at
 * m_inUse and GiveBack only steps that count back, so the last target taken must be the first
 * returned. Keep finds a group's own layer, and Fit sizes it once the caller has set its drawn
 * box.
 */
#include "platform/render/LayerTargets.h"

#include <algorithm>

#include "platform/support/Log.h"

namespace Platform {

void LayerTargets::Clear() {
    for (SDL_Texture* t : m_targets) SDL_DestroyTexture(t);
    m_targets.clear();
    m_inUse = 0;
    for (const Kept& k : m_kept)
        if (k.target.texture) SDL_DestroyTexture(k.target.texture);
    m_kept.clear();
    DropUnderlay();
}

LayerTargets::Underlay* LayerTargets::KeepUnderlay() {
    if (!m_underlay.target.texture) m_underlay.target = {Make(m_width, m_height), {0, 0, m_width, m_height}};
    return m_underlay.target.texture ? &m_underlay : nullptr;
}

void LayerTargets::DropUnderlay() {
    if (m_underlay.target.texture) SDL_DestroyTexture(m_underlay.target.texture);
    m_underlay = {};
}

void LayerTargets::SetSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    Clear();
    m_width = width;
    m_height = height;
}

SDL_Texture* LayerTargets::Make(int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        // Told once per run, as a failing renderer would otherwise log at every layer.
        static bool told = false;
        if (!told) Log::Error(std::string("layers cannot be drawn: ") + SDL_GetError());
        told = true;
        return nullptr;
    }
    // layers are copied pixel for pixel
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

LayerTargets::Target LayerTargets::Take() {
    if (m_inUse == m_targets.size()) {
        SDL_Texture* t = Make(m_width, m_height);
        if (!t) return {};
        m_targets.push_back(t);
    }
    return {m_targets[m_inUse++], {0, 0, m_width, m_height}};
}

LayerTargets::Kept* LayerTargets::Keep(const void* group) {
    for (Kept& k : m_kept)
        if (k.group == group) return &k;
    if (m_kept.size() == kMaxKept) return nullptr;
    // The constructor reserved kMaxKept entries, so adding one does not move the other, and
    // pointers handed out earlier stay good.
    m_kept.push_back({group, 0, {}, {}});
    return &m_kept.back();
}

bool LayerTargets::Fit(Kept& kept) {
    Target& t = kept.target;
    // A larger texture is reused: one of 200x100 stays for a drawn part of 150x80, and its area
    // keeps 200x100, so texture coordinates must be divided by the area's size.
    if (!t.texture || t.area.w < kept.drawn.w || t.area.h < kept.drawn.h) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        t = {Make(std::max(kept.drawn.w, 1), std::max(kept.drawn.h, 1)), {}};
        if (!t.texture) return false;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &t.area.w, &t.area.h);
    }
    t.area.x = kept.drawn.x;
    t.area.y = kept.drawn.y;
    return true;
}

}  // namespace Platform
