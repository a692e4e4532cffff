#pragma once
#include <array>
#include <string>
#include <type_traits>
#include <variant>

#include "tween/TargetAlphaGroup.h"
#include "tween/TargetImage.h"
#include "tween/TargetRect.h"
#include "tween/TargetText.h"
#include "tween/TweenEnums.h"
#include "tween/TweenTargetData.h"

namespace Pavrel::Tween {

// Room for any adapter by value, so that a tween holds its target inline and a
// frame touches no separate block for it.
using TweenTargetSlot = std::variant<std::monostate, TargetImage, TargetAlphaGroup, TargetRect, TargetText>;

// Makes the adapter of a target type for kind T.
template <class T>
class TweenTargetFactory {
public:
    // The adapter, built into slot; none, with the reason in whyNot, when that
    // adapter does not carry kind T or the node lacks the part it needs.
    ITweenTarget<T>* Create(TargetType targetType, Platform::Node& node, TweenTargetSlot& slot,
                            std::string* whyNot) const {
        const auto index = size_t(targetType);
        if (index >= m_targets.size()) {
            if (whyNot) *whyNot = "target type " + std::to_string(int32_t(targetType)) + " does not exist";
            return nullptr;
        }
        return m_targets[index](node, slot, whyNot);
    }

private:
    using Creator = ITweenTarget<T>* (*)(Platform::Node&, TweenTargetSlot&, std::string*);

    template <class Adapter>
    static ITweenTarget<T>* Make(Platform::Node& node, TweenTargetSlot& slot, std::string* whyNot) {
        if constexpr (std::is_base_of_v<ITweenTarget<T>, Adapter>) {
            if (!Adapter::Accepts(node, whyNot)) return nullptr;
            return &slot.template emplace<Adapter>(node);
        } else {
            if (whyNot) *whyNot = "the target type cannot carry this kind of tween";
            return nullptr;
        }
    }

    // By TargetType: Image, AlphaGroup, Rect, Text.
    static constexpr std::array<Creator, 4> m_targets = {&Make<TargetImage>, &Make<TargetAlphaGroup>,
                                                         &Make<TargetRect>, &Make<TargetText>};
};

}  // namespace Pavrel::Tween
