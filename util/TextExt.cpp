#include "util/TextExt.h"

#include "platform/Log.h"
#include "platform/Node.h"

namespace Pavrel::TextExt {
namespace {
Platform::TextLabel* Label(Platform::Node& node) {
    if (node.text) return &*node.text;
    Platform::Log::Error("node " + node.Path() + " has no text label");
    return nullptr;
}

void SetChannels(Platform::Node& node, std::span<const float> rgba) {
    Platform::TextLabel* label = Label(node);
    if (!label) return;
    float* channels[4] = {&label->color.r, &label->color.g, &label->color.b, &label->color.a};
    bool changed = false;
    for (size_t i = 0; i < rgba.size() && i < 4; ++i) {
        changed = changed || *channels[i] != rgba[i];
        *channels[i] = rgba[i];
    }
    if (changed) ++node.textVersion;
}
}  // namespace

void SetColor(Platform::Node& text, std::span<const float> rgba) { SetChannels(text, rgba); }

void SetAlpha(Platform::Node& txt, float alpha) {
    Platform::TextLabel* label = Label(txt);
    if (!label || label->color.a == alpha) return;
    label->color.a = alpha;
    ++txt.textVersion;
}

float Alpha(const Platform::Node& txt) {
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
