#pragma once
#include <string>

#include "platform/scene/Object.h"
#include "tween/TweenTargetData.h"

namespace Platform {
class Node;
}

namespace Pavrel::Tween {

// A node's text label: a shown number, its colour and its alpha.
class TargetText : public ITweenTarget<TweenNumberData>,
                   public ITweenTarget<TweenColorData>,
                   public ITweenTarget<TweenFadeData> {
public:
    explicit TargetText(Platform::Node& node) : m_text(&node) {}
    // None when the node has no text label.
    static bool Accepts(const Platform::Node& node, std::string* whyNot);

    // Nothing is read: a number tween counts between its own values.
    TweenNumberData& GetTargetData(TweenNumberData& data) override { return data; }
    // The label shows the nearest whole number ("0" pattern: no decimals, no grouping).
    void SetTargetData(const TweenNumberData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenWriter Writer(const TweenColorData& /*kind*/) const override {
        return {TweenWrite::TextColor, m_text};
    }
    TweenWriter Writer(const TweenFadeData& /*kind*/) const override {
        return {TweenWrite::TextFade, m_text};
    }
    // The number is formatted anew on every write, so it keeps going through the adapter.
    using ITweenTarget<TweenNumberData>::Writer;

    // The writes themselves, on a live node; nothing without a text label.
    static void WriteColor(Platform::Node& node, const TweenValues& values);
    static void WriteFade(Platform::Node& node, const TweenValues& values);

private:
    Platform::Ref<Platform::Node> m_text;
};

}  // namespace Pavrel::Tween
