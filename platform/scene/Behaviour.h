#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace Platform {

class Node;
class Rect;

// A script object attached to a node. The engine calls Awake when it is created
// on an active node (or when its node first becomes active), Start before its
// first Update, Update every frame while it is active and enabled, OnDestroy when
// it goes.
class Behaviour : public Object {
public:
    ~Behaviour() override;

    Node& GetNode() const { return *m_node; }
    Rect& GetRect() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void Start() {}
    // Overrides do not call this one: the first time it runs, the engine stops
    // calling Update on this behaviour (most have none, and the frame pass need
    // not visit them).
    virtual void Update(float /*dt*/) { m_hasUpdate = false; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Runs the routine up to its first wait; it then goes on while the node is
    // active and ends with this behaviour.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    bool HasRoutines() const { return !m_routines.empty(); }

    // The engine's lists a behaviour can be in (BehaviourList).
    enum EngineList : uint8_t { kTracked, kToStart, kUpdating, kRoutineOwners, kEngineLists };

private:
    friend class Node;
    friend class Engine;
    friend class BehaviourList;
    struct Running {
        Routine routine;
        std::shared_ptr<RoutineState> state;
    };

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_hasUpdate = true;
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    // the index in each of the engine's lists, kNoSlot when not in it
    std::array<uint32_t, kEngineLists> m_slots{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    std::vector<Running> m_routines;
};

}  // namespace Platform
