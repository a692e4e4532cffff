#pragma once
#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include "tween/TargetAlphaGroup.h"
#include "tween/TargetImage.h"
#include "tween/TargetRect.h"
#include "tween/TargetText.h"
#include "tween/TweenEnums.h"
#include "tween/TweenTargetData.h"

namespace Pavrel::Tween {

// Makes the adapter of a target type for kind T.
template <class T>
class TweenTargetFactory {
public:
    // None, with the reason in whyNot, when that adapter does not carry kind T or
    // the node lacks the part it needs.
    std::unique_ptr<ITweenTarget<T>> Create(TargetType targetType, Platform::Node& node,
                                            std::string* whyNot) const {
        const auto index = size_t(targetType);
        if (index >= m_targets.size()) {
            if (whyNot) *whyNot = "target type " + std::to_string(int32_t(targetType)) + " does not exist";
            return nullptr;
        }
        return m_targets[index](node, whyNot);
    }

private:
    using Creator = std::unique_ptr<ITweenTarget<T>> (*)(Platform::Node&, std::string*);

    template <class Adapter>
    static std::unique_ptr<ITweenTarget<T>> Make(Platform::Node& node, std::string* whyNot) {
        if constexpr (std::is_base_of_v<ITweenTarget<T>, Adapter>) {
            return Adapter::Create(node, whyNot);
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
