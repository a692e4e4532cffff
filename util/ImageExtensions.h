#pragma once
#include <span>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/scene/Parts.h"
#include "platform/support/Math.h"
#include "util/ImageData.h"

namespace Platform {
class Node;
}

// Helpers on a node's image. The functions that need the image's rect take its node;
// a node without an image gets an error line and is left alone.
namespace Pavrel::ImageExtensions {

// sprite <- sprite; then on the rect: rotation, size, anchored position from imgData.
void SetImageData(Platform::Node& img, Platform::SpritePtr sprite, const Pavrel::ImageData& imgData);
// The sprite's name, or "" without a sprite.
std::string SpriteName(const Platform::Image& img);
// (SpriteName, anchored position, size rounded to two decimals, rotation).
Pavrel::ImageData ImageData(const Platform::Node& img);
// The sprite's natural size, then shrunk so that the larger side is at most maxSize.
void SetMaxSize(Platform::Node& img, float maxSize);
// Component i <- rgba[i] for each given index; the others keep their values.
void SetColor(Platform::Image& img, std::span<const float> rgba);
inline void SetColor(Platform::Image& img, Platform::Color color) { img.color = color; }
void SetAlpha(Platform::Image& img, float alpha);
float Alpha(const Platform::Image& img);
void SetPos(Platform::Node& img, Platform::Vec2 pos);
// Under `parent`, keeping the world placement.
void SetParent(Platform::Node& img, Platform::Node* parent);

}  // namespace Pavrel::ImageExtensions
