/*
 * Keeps the current state as an index and looks up parameters, states and transition targets by
 * name. Tick advances the clock first, then takes at most one transition, and none during a blend.
 */
#include "platform/scene/Animator.h"

#include <algorithm>

namespace Platform {

void Animator::Set(std::string_view name, float v) {
    for (AnimatorParam& p : params)
        if (p.name == name) p.value = v;
}

float Animator::GetParam(std::string_view name) const {
    const AnimatorParam* p = FindParam(name);
    return p ? p->value : 0.0f;
}

const AnimatorParam* Animator::FindParam(std::string_view name) const {
    for (const AnimatorParam& p : params)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorState* Animator::CurrentState() const {
    // The bounds check also covers an animator without states.
    return m_current < states.size() ? &states[m_current] : nullptr;
}

void Animator::Play(std::string_view state) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) Enter(i, 0.0f);
}

void Animator::Enter(size_t state, float blend) {
    m_current = state;
    m_normalizedTime = 0.0f;
    m_transitionLeft = blend;
}

void Animator::Tick(float dt) {
    if (states.empty()) return;
    m_transitionLeft = std::max(0.0f, m_transitionLeft - dt);
    const AnimatorState& cur = states[m_current];
    // Counts in passes: 0.5 s of a 2 s state adds 0.25. A looping state goes on past 1.
    m_normalizedTime += cur.length > 0.0f ? dt / cur.length : 1.0f;
    if (!cur.loop) m_normalizedTime = std::min(m_normalizedTime, 1.0f);
    if (IsInTransition()) return;
    // List order is priority: the first transition that holds wins.
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != cur.name) continue;
        AnimatorParam* p = nullptr;
        for (AnimatorParam& q : params)
            if (q.name == t.param) p = &q;
        if (!p || p->value <= t.threshold) continue;
        // A trigger is used up by the transition it fires; other types keep their value.
        if (p->type == AnimatorParamType::Trigger) p->value = 0.0f;
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == t.to) Enter(i, t.duration);
        return;
    }
}

}  // namespace Platform
