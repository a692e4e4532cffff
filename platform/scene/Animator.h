#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"

namespace Platform {

enum class AnimatorParamType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
PLATFORM_ENUM_NAMES(AnimatorParamType, "", "Float", "", "Int", "Bool", "", "", "", "", "Trigger")

struct AnimatorParam {
    std::string name;
    AnimatorParamType type = AnimatorParamType::Bool;
    float value = 0.0f;
    PLATFORM_FIELDS(AnimatorParam, name, type, value)
};

struct AnimatorState {
    std::string name;
    std::string tag;
    // seconds for one pass through the state
    float length = 1.0f;
    bool loop = false;
    PLATFORM_FIELDS(AnimatorState, name, tag, length, loop)
};

// Leaves `from` (empty: any state) for `to` when `param` holds: a bool or trigger
// set, or a number above `threshold`; the blend lasts `duration` seconds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string param;
    float threshold = 0.0f;
    float duration = 0.0f;
    PLATFORM_FIELDS(AnimatorTransition, from, to, param, threshold, duration)
};

// A small animation state machine: named parameters and tagged states, one layer.
class Animator {
public:
    std::vector<AnimatorParam> params;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    PLATFORM_FIELDS(Animator, params, states, transitions)

    void Tick(float dt);
    void Play(std::string_view state);

    void SetFloat(std::string_view name, float v) { Set(name, v); }
    void SetInteger(std::string_view name, int v) { Set(name, float(v)); }
    void SetBool(std::string_view name, bool v) { Set(name, v ? 1.0f : 0.0f); }
    void SetTrigger(std::string_view name) { Set(name, 1.0f); }
    float GetParam(std::string_view name) const;
    const AnimatorParam* FindParam(std::string_view name) const;

    const AnimatorState* CurrentState() const;
    float NormalizedTime() const { return m_normalizedTime; }
    bool IsInTransition() const { return m_transitionLeft > 0.0f; }

private:
    void Set(std::string_view name, float v);
    void Enter(size_t state, float blend);

    size_t m_current = 0;
    float m_normalizedTime = 0.0f;
    float m_transitionLeft = 0.0f;
};

}  // namespace Platform
