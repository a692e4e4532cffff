#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace Platform {
class Behaviour;
}

namespace Pavrel::Pretend {

// The images a cloning component shows, all made when the scene starts: a stack
// of hidden ones and the shown ones in the order shown, plus the sprites of its
// resource folders by file name. Showing and hiding only move images between the
// two lists, whose storage is reserved up front.
class ClonePool {
public:
    // pool sizes above this are refused, as the drawing canvas refuses them
    static constexpr int32_t kMaxCount = 4096;

    // Image 0 is the template itself; image i > 0 a copy named the template's
    // name with i appended, under `parent`. All hidden; the last made is shown
    // first. A template without an image (an error line naming `templateField`),
    // or a count below 1 or above kMaxCount (naming `countField`), leaves the
    // pool empty.
    bool Fill(const Platform::Behaviour& owner, std::string_view templateField, Platform::Node* templ,
              std::string_view countField, int32_t count, Platform::Node& parent);
    // Every sprite of each folder, by the file name of its path; a name already
    // taken by an earlier folder is an error line naming `owner` and `field`.
    void LoadSprites(const Platform::Behaviour& owner, std::string_view field,
                     const std::vector<std::string>& folders);
    // none when there is no such name
    Platform::SpritePtr Sprite(std::string_view name) const;

    // A hidden image taken off the stack and noted as shown; none when all are out.
    Platform::Node* Show();
    // The last shown image hidden again; false when none is shown.
    bool HideLast();
    // The first shown image (the bottom of a stack) hidden again.
    bool HideFirst();
    bool AnyHidden() const { return !m_items.empty(); }
    const std::vector<Platform::Ref<Platform::Node>>& Shown() const { return m_released; }

private:
    // looks names up without making a string of them
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void Hide(const Platform::Ref<Platform::Node>& image);

    std::unordered_map<std::string, Platform::SpritePtr, NameHash, std::equal_to<>> m_sprites;
    std::vector<Platform::Ref<Platform::Node>> m_items;
    std::vector<Platform::Ref<Platform::Node>> m_released;
};

// The size an image takes when it has just received its sprite (ratio r, maximum
// m): unchanged when neither is above 0; else the sprite's natural size, times r
// when r > 0, then scaled so that the larger side is m when m > 0, unless r > 0
// already made it smaller than m.
void ApplySizeRule(Platform::Node& image, float nativeSizeRatio, float maxSize);

}  // namespace Pavrel::Pretend
