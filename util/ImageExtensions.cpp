/*
 * Reads and writes a node's image together with its rect, passing the size and rotation work to
 * RectExtensions and channel writes to ColorExt. SetImageData applies a stored layout and
 * ImageData reads one back from a node.
 */
#include "util/ImageExtensions.h"

#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "util/ColorExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::ImageExtensions {
namespace {
bool HasImage(const Platform::Node& node) {
    if (node.image) return true;
    Platform::Log::Error("node " + node.Path() + " has no image");
    return false;
}
}  // namespace

// The name in imgData is not looked at, so the caller must pass the sprite that belongs to it.
void SetImageData(Platform::Node& img, Platform::SpritePtr sprite, const Pavrel::ImageData& imgData) {
    if (!HasImage(img)) return;
    img.image->sprite = std::move(sprite);
    Platform::Rect& rt = img.GetRect();
    RectExtensions::SetRotation(rt, imgData.m_rotation);
    RectExtensions::SetSize(rt, imgData.m_size);
    rt.SetAnchoredPosition(imgData.m_pos);
}

std::string SpriteName(const Platform::Image& img) { return img.sprite ? img.sprite->name : std::string(); }

Pavrel::ImageData ImageData(const Platform::Node& img) {
    const Platform::Rect& rt = img.GetRect();
    // A node without an image still gives its placement, with an empty name and no error line.
    return {img.image ? SpriteName(*img.image) : std::string(), rt.AnchoredPosition(),
            RectExtensions::Size(rt, true), RectExtensions::Rotation(rt)};
}

void SetMaxSize(Platform::Node& img, float maxSize) {
    if (!HasImage(img)) return;
    // Starting again from the natural size keeps an earlier shrink from carrying over, so a larger
    // maxSize can enlarge the image again; the sprite should be set first.
    RectExtensions::SetSize(img.GetRect(), img.image->NaturalSize());
    RectExtensions::SetMaxSize(img.GetRect(), maxSize);
}

void SetColor(Platform::Image& img, std::span<const float> rgba) { ColorExt::SetChannels(img.color, rgba); }

void SetAlpha(Platform::Image& img, float alpha) { img.color.a = alpha; }

float Alpha(const Platform::Image& img) { return img.color.a; }

// Needs only the rect, so there is no image check.
void SetPos(Platform::Node& img, Platform::Vec2 pos) { img.GetRect().SetAnchoredPosition(pos); }

void SetParent(Platform::Node& img, Platform::Node* parent) { img.SetParent(parent, true); }

}  // namespace Pavrel::ImageExtensions
