/*
 * Shows a counted number in a node's text label and tweens the label's colour and alpha. The
 * number is only written, while colour and alpha can also be read back as a tween's starting
 * values. Every access checks both the node and its label, since either may be gone by then.
 */
#include "tween/TargetText.h"

#include <cmath>
#include <cstdio>

#include "platform/scene/Node.h"
#include "util/TextExt.h"

namespace Pavrel::Tween {

bool TargetText::Accepts(const Platform::Node& node, std::string* whyNot) {
    if (node.text) return true;
    if (whyNot) *whyNot = "the node has no text label";
    return false;
}

void TargetText::SetTargetData(const TweenNumberData& data) {
    Platform::Node* n = m_text.Get();
    if (!n || !n->text || data.TargetData.empty()) return;
    // halves away from zero; a value that rounds to zero shows as "0", never "-0"
    const float whole = std::round(data.TargetData[0]);
    // Large enough for any finite float: the biggest, about 3.4e38, prints 39 digits, plus a sign
    // and the terminator.
    char text[48];
    // Rounding -0.3 gives -0.0, which equals 0.0f and is replaced by plain zero; -2.5 becomes -3.
    std::snprintf(text, sizeof text, "%.0f", double(whole == 0.0f ? 0.0f : whole));
    TextExt::SetText(*n, text);
}

TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
    Platform::Node* n = m_text.Get();
    data.TargetData = n && n->text ? TweenValues(n->text->color) : TweenValues();
    return data;
}

void TargetText::SetTargetData(const TweenColorData& data) {
    if (Platform::Node* n = m_text.Get()) WriteColor(*n, data.TargetData);
}

void TargetText::WriteColor(Platform::Node& node, const TweenValues& values) {
    if (node.text) TextExt::SetColor(node, values.Span());
}

TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
    Platform::Node* n = m_text.Get();
    data.TargetData = n && n->text ? TweenValues{TextExt::Alpha(*n)} : TweenValues();
    return data;
}

void TargetText::SetTargetData(const TweenFadeData& data) {
    if (Platform::Node* n = m_text.Get()) WriteFade(*n, data.TargetData);
}

void TargetText::WriteFade(Platform::Node& node, const TweenValues& values) {
    // Only alpha is set, from the first value; an empty array changes nothing.
    if (node.text && !values.empty()) TextExt::SetAlpha(node, values[0]);
}

}  // namespace Pavrel::Tween
