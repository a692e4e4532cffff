#pragma once
#include <string>

#include "tween/TargetRect.h"

namespace Pavrel::Tween {

// A node's image: move, rotation and scale on its rect, fade and colour on its colour.
class TargetImage : public TargetRect,
                    public ITweenTarget<TweenFadeData>,
                    public ITweenTarget<TweenColorData> {
public:
    using TargetRect::GetTargetData;
    using TargetRect::SetTargetData;
    using TargetRect::Writer;

    explicit TargetImage(Platform::Node& node) : TargetRect(node) {}
    // None when the node has no image.
    static bool Accepts(const Platform::Node& node, std::string* whyNot);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    // Alpha only; red, green and blue keep their values.
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    // Component i <- value i; components beyond a shorter array keep theirs.
    void SetTargetData(const TweenColorData& data) override;
    TweenWriter Writer(const TweenFadeData& /*kind*/) const override {
        return {TweenWrite::ImageFade, m_rect};
    }
    TweenWriter Writer(const TweenColorData& /*kind*/) const override {
        return {TweenWrite::ImageColor, m_rect};
    }

    // The writes themselves, on a live node; nothing without an image.
    static void WriteFade(Platform::Node& node, const TweenValues& values);
    static void WriteColor(Platform::Node& node, const TweenValues& values);
};

}  // namespace Pavrel::Tween
