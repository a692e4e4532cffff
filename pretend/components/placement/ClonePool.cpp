/*
 * Keeps a fixed set of image nodes and moves them between hidden and shown, so the pool makes no
 * node after Fill. Fill comes first, since Show finds nothing in an unfilled pool; Show hands an
 * image out, and HideLast or HideFirst takes one back through Hide. Sprites are looked up
 * separately by name. ApplySizeRule reads the image's current sprite, so the sprite has to be set
 * before it.
 */
#include "pretend/components/placement/ClonePool.h"

#include <algorithm>

#include "platform/Engine.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

bool ClonePool::Fill(const Platform::Behaviour& owner, std::string_view templateField, Platform::Node* templ,
                     std::string_view countField, int32_t count, Platform::Node& parent) {
    if (!templ || !templ->image) {
        AuthoredFault(owner, templateField, "no template image to clone");
        return false;
    }
    if (count < 1 || count > kMaxCount) {
        AuthoredFault(owner, countField,
                      "a pool of " + std::to_string(count) + " images is refused (1 to " +
                          std::to_string(kMaxCount) + ")");
        return false;
    }
    m_items.reserve(size_t(count));
    m_released.reserve(size_t(count));
    Platform::Engine& engine = Platform::Engine::Current();
    for (int32_t i = 0; i < count; ++i) {
        Platform::Node* copy = i == 0 ? templ : engine.Instantiate(*templ, &parent);
        // A failed copy ends the filling early: the pool then holds fewer images than count, and
        // Fill still returns true.
        if (!copy) break;
        Platform::Node& image = *copy;
        if (i > 0) image.SetName(templ->Name() + std::to_string(i));
        image.SetActive(false);
        m_items.emplace_back(&image);
    }
    return true;
}

void ClonePool::LoadSprites(const Platform::Behaviour& owner, std::string_view field,
                            const std::vector<std::string>& folders) {
    Platform::Resources& resources = Platform::Engine::Current().GetResources();
    for (const std::string& folder : folders)
        for (const Platform::SpritePtr& sprite : resources.GetSpritesInFolder(folder)) {
            const std::string& path = sprite->name;
            const size_t slash = path.rfind('/');
            // A path such as food/cherry is stored as cherry; one without a slash is kept whole.
            std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
            if (!m_sprites.try_emplace(name, sprite).second)
                AuthoredFault(owner, field,
                              "sprite name \"" + name + "\" is in two folders; the first is used");
        }
}

Platform::SpritePtr ClonePool::Sprite(std::string_view name) const {
    const auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : it->second;
}

Platform::Node* ClonePool::Show() {
    while (!m_items.empty()) {
        // Copied before pop_back destroys the list's own element. An image whose node is gone is
        // dropped and the next one tried.
        const Platform::Ref<Platform::Node> image = m_items.back();
        m_items.pop_back();
        if (!image) continue;
        // The image is still inactive here; switching it on is left to the caller.
        m_released.push_back(image);
        return image.Get();
    }
    return nullptr;
}

void ClonePool::Hide(const Platform::Ref<Platform::Node>& image) {
    if (!image) return;
    image->SetActive(false);
    m_items.push_back(image);
}

bool ClonePool::HideLast() {
    if (m_released.empty()) return false;
    const Platform::Ref<Platform::Node> image = m_released.back();
    m_released.pop_back();
    Hide(image);
    return true;
}

bool ClonePool::HideFirst() {
    if (m_released.empty()) return false;
    const Platform::Ref<Platform::Node> image = m_released.front();
    // Erasing at the front keeps the remaining images in the order shown.
    m_released.erase(m_released.begin());
    Hide(image);
    return true;
}

void ApplySizeRule(Platform::Node& image, float nativeSizeRatio, float maxSize) {
    const float r = nativeSizeRatio, m = maxSize;
    if (r <= 0 && m <= 0) return;
    Platform::Vec2 size =
        image.image && image.image->sprite ? image.image->sprite->NaturalSize() : image.GetRect().Size();
    if (r > 0) size = size * r;
    const float larger = std::max(size.x, size.y);
    // With r 0.5 and m 150, a 400 by 200 sprite becomes 200 by 100, then 150 by 75; with m 300 it
    // stays 200 by 100. Without r, a smaller image is enlarged to m.
    if (m > 0 && larger > 0 && !(r > 0 && larger < m)) size = size * (m / larger);
    RectExtensions::SetSize(image.GetRect(), size);
}

}  // namespace Pavrel::Pretend
