#pragma once
#include <span>
#include <string_view>

namespace Platform {
class Node;
}

// Helpers on a node's text label. They take the label's node so that a changed
// label is drawn anew; a node without a label gets an error line.
namespace Pavrel::TextExt {

// Component i of the colour <- rgba[i] for each given index; the others keep theirs.
void SetColor(Platform::Node& text, std::span<const float> rgba);
void SetAlpha(Platform::Node& txt, float alpha);
float Alpha(const Platform::Node& txt);
// Replaces the shown string; nothing is redrawn when it is unchanged.
void SetText(Platform::Node& txt, std::string_view value);

}  // namespace Pavrel::TextExt
