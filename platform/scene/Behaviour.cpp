#include "platform/scene/Behaviour.h"

#include "platform/Engine.h"
#include "platform/scene/Node.h"

namespace Platform {

Behaviour::~Behaviour() {
    if (m_slots[kTracked] != kNoSlot && Engine::HasCurrent()) Engine::Current().Forget(*this);
}

Rect& Behaviour::GetRect() const { return m_node->GetRect(); }

bool Behaviour::IsActiveAndEnabled() const { return m_enabled && m_node && m_node->ActiveInTree(); }

void Behaviour::StartRoutine(Routine routine) {
    auto handle = routine.GetHandle();
    if (!handle) return;
    auto state = std::make_shared<RoutineState>();
    handle.promise().state = state;
    m_routines.push_back({std::move(routine), state});
    if (Engine::HasCurrent()) Engine::Current().OnRoutineStarted(*this);
    handle.resume();
    if (Engine::HasCurrent()) Engine::Current().StampRoutine(*state);
}

// A routine may stop itself: it is marked done here and dropped by the engine
// once it has suspended.
void Behaviour::StopAllRoutines() {
    for (Running& r : m_routines) r.state->done = true;
}

}  // namespace Platform
