/*
 * Two small behaviours that let tests see which pointer events reach a node. Each adds a listener
 * to its node's relay in Awake, creating the relay if there is none, and takes it off in
 * OnDestroy. Scenes can name them once RegisterInputBehaviours has run.
 */
#include "tests/platform/input/InputBehaviours.h"

#include "platform/scene/SceneFields.h"

namespace Testing {
using Platform::PointerKind;
using Platform::PointerMask;

void DragFollower::Awake() {
    Platform::Node& node = GetNode();
    if (!node.relay) node.relay.emplace();
    // `this` is the key that OnDestroy passes to Remove. The callback captures `this` as well, so
    // it must not outlive the behaviour.
    node.relay->Add(this,
                    PointerMask(PointerKind::BeginDrag) | PointerMask(PointerKind::Drag) |
                        PointerMask(PointerKind::EndDrag),
                    [this](PointerKind kind, const Platform::PointerEvent& ev) {
                        if (kind == PointerKind::BeginDrag) ++m_begins;
                        if (kind == PointerKind::EndDrag) ++m_ends;
                        // world space is screen pixels
                        if (kind == PointerKind::Drag) GetRect().SetPosition(GetRect().Position() + ev.delta);
                    });
}

void DragFollower::OnDestroy() {
    if (GetNode().relay) GetNode().relay->Remove(this);
}

void TapCounter::Awake() {
    Platform::Node& node = GetNode();
    if (!node.relay) node.relay.emplace();
    node.relay->Add(this, PointerMask(PointerKind::Click),
                    [this](PointerKind, const Platform::PointerEvent&) { ++m_taps; });
}

void TapCounter::OnDestroy() {
    if (GetNode().relay) GetNode().relay->Remove(this);
}

void RegisterInputBehaviours() {
    Platform::RegisterBehaviour<DragFollower>("DragFollower");
    Platform::RegisterBehaviour<TapCounter>("TapCounter");
}

}  // namespace Testing
