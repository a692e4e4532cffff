#pragma once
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
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Runs the routine up to its first wait; it then goes on while the node is
    // active and ends with this behaviour.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    bool HasRoutines() const { return !m_routines.empty(); }

private:
    friend class Node;
    friend class Engine;
    struct Running {
        Routine routine;
        std::shared_ptr<RoutineState> state;
    };

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_tracked = false;
    std::vector<Running> m_routines;
};

}  // namespace Platform
