#pragma once
#include <string_view>

#include "platform/scene/Animator.h"

namespace Pavrel::AnimatorExtensions {

// Some parameter has that type and exactly that name.
bool HasParameterOfType(const Platform::Animator& self, std::string_view name,
                        Platform::AnimatorParamType type);
// The current state carries `tag`.
bool IsPlayingTag(const Platform::Animator& self, std::string_view tag);
// The current state carries `tag`, has played through (normalised time >= 1) and
// no transition is in progress.
bool HasFinishedPlayingAnim(const Platform::Animator& self, std::string_view tag);

}  // namespace Pavrel::AnimatorExtensions
