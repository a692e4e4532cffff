/*
 * Answers questions about an animator without changing it; the tag checks look at the current
 * state, and having no state counts as not playing.
 */
#include "util/AnimatorExtensions.h"

#include <algorithm>

namespace Pavrel::AnimatorExtensions {

bool HasParameterOfType(const Platform::Animator& self, std::string_view name,
                        Platform::AnimatorParamType type) {
    return std::any_of(self.params.begin(), self.params.end(),
                       [&](const Platform::AnimatorParam& p) { return p.type == type && p.name == name; });
}

bool IsPlayingTag(const Platform::Animator& self, std::string_view tag) {
    const Platform::AnimatorState* state = self.CurrentState();
    return state && state->tag == tag;
}

// A time of 1 or more is not enough: a transition or another tag still gives false.
bool HasFinishedPlayingAnim(const Platform::Animator& self, std::string_view tag) {
    return self.NormalizedTime() >= 1.0f && !self.IsInTransition() && IsPlayingTag(self, tag);
}

}  // namespace Pavrel::AnimatorExtensions
