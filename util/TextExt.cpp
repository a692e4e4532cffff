#include "util/TextExt.h"

#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "util/ColorExt.h"

namespace Pavrel::TextExt {
namespace {
Platform::TextLabel* Label(Platform::Node& node) {
    if (node.text) return &*node.text;
    Platform::Log::Error("node " + node.Path() + " has no text label");
    return nullptr;
}
}  // namespace

void SetColor(Platform::Node& text, std::span<const float> rgba) {
    Platform::TextLabel* label = Label(text);
    if (label && ColorExt::SetChannels(label->color, rgba)) ++text.textVersion;
}

void SetAlpha(Platform::Node& txt, float alpha) {
    Platform::TextLabel* label = Label(txt);
    if (!label || label->color.a == alpha) return;
    label->color.a = alpha;
    ++txt.textVersion;
}

float Alpha(const Platform::Node& txt) {
    // The cast only allows Label to be shared; nothing is written through it.
    const Platform::TextLabel* label = Label(const_cast<Platform::Node&>(txt));
    return label ? label->color.a : 0.0f;
}

void SetText(Platform::Node& txt, std::string_view value) {
    Platform::TextLabel* label = Label(txt);
    if (!label || label->text == value) return;
    label->text.assign(value);
    ++txt.textVersion;
}

}  // namespace Pavrel::TextExt
