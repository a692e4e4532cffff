/*
 * Records, as text in the shared Calls() list, how a pretend scene drives its components and
 * controllers, so that the order across objects can be compared. Events come in through
 * OnReceiveEvent, where the first matching receiver record decides the outcome: a reply broadcast
 * or a placement under the area that was hit. Drags come in through gesture listeners set up at
 * init, which hand the object to the game controller at the start and at the release. The
 * controllers there are labelled probes that log what they are given.
 */
#include "tests/pretend/ObjectProbes.h"

#include "audio/Registration.h"
#include "platform/scene/Rect.h"
#include "platform/scene/SceneFields.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/controllers/ICollider.h"
#include "pretend/events/CollisionSenderEv.h"
#include "pretend/save/SaveKeys.h"
#include "tests/pretend/Probes.h"
#include "tween/Registration.h"
#include "ui/CGestureHandler.h"

namespace PretendTesting {

using namespace Pavrel::Pretend;

namespace {
const char* ScopeName(EventScope scope) {
    switch (scope) {
        case EventScope::Internal: return "Internal";
        case EventScope::Global: return "Global";
        case EventScope::Sibling: return "Sibling";
    }
    return "?";
}
}  // namespace

void ProbeComponent::InitComponent(Pavrel::Core::ISceneStarter& starter, IGameController& gc) {
    PtdComponentActive::InitComponent(starter, gc);
    Calls().push_back(m_label + ".init:" + ComponentId());
}
void ProbeComponent::OnAwakeGame() { Calls().push_back(m_label + ".awake"); }
void ProbeComponent::OnStartGame() { Calls().push_back(m_label + ".start"); }
void ProbeComponent::OnLoaded() {
    PtdComponentActive::OnLoaded();
    Calls().push_back(m_label + ".loaded");
}
// Counted rather than logged, so frames do not flood Calls().
void ProbeComponent::UpdateComponent(float) { ++m_updates; }

bool ProbeComponent::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base sees the event first, even when this component is inactive.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (m_traceEvents) Calls().push_back(m_label + ".got:" + ev.m_eventId + "@" + ScopeName(scope));
    // Stops at the first match, so two records matching one event give one ".heard" entry and at
    // most one reply. The entry is made before the reply goes out, so whatever the reply causes is
    // logged after it.
    for (const BaseReceiverEv& receiver : m_receiveEvs) {
        if (!receiver.Matches(ev, scope, false)) continue;
        Calls().push_back(m_label + ".heard:" + ev.m_eventId);
        if (m_hasReplyEv) BroadcastEvent(m_replyEv);
        return true;
    }
    return false;
}

void ProbePlain::InitComponent(Pavrel::Core::ISceneStarter&, IGameController&) {
    Calls().push_back(m_label + ".init:" + ComponentId());
}
void ProbePlain::OnAwakeGame() { Calls().push_back(m_label + ".awake"); }
void ProbePlain::OnStartGame() { Calls().push_back(m_label + ".start"); }
void ProbePlain::OnLoaded() { Calls().push_back(m_label + ".loaded"); }

std::optional<ParentAreaData> ProbeProvider::ProvideData(const SaveObjectData& data) {
    // Logged before m_answers is checked, so a declined question shows up too.
    Calls().push_back(m_label + ".provide:" + data.id);
    if (!m_answers) return std::nullopt;
    return ParentAreaData(m_area);
}

void ProbeDrag::InitComponent(Pavrel::Core::ISceneStarter& starter, IGameController& gc) {
    PtdComponentActive::InitComponent(starter, gc);
    PtdObject& owner = *Owner();
    // Must come before Gestures() is dereferenced on the next line.
    owner.InitGestureHandler();
    Pavrel::UI::CGestureHandler& gestures = *owner.Gestures();
    gestures.SetDraggable();
    // Decided once, at init: without a sendable event here no tap listener is added.
    if (m_tapEv.IsSendable()) {
        gestures.SetTappable();
        gestures.OnTapListeners.Add(this, [this](Platform::Vec2) { BroadcastEvent(m_tapEv); });
    }
    // The listeners keep gc by reference, so it has to outlive them.
    gestures.OnStartSwipeListeners.Add(this, [this, &gc](const Pavrel::UI::SwipeEventData&) {
        PtdObject& obj = *Owner();
        // A refused start leaves m_hasDragged unset, and the moves and release that follow are
        // then ignored.
        if (!IsActive() || obj.IsInAction) return;
        gc.BeginComponentInteraction(obj);
        // The node's place in the scene tree and the object's logical parent are separate links,
        // so both are changed. Without a main root the node stays where it is, but the drag still
        // begins.
        if (Platform::Rect* root = gc.MainRoot()) obj.GetNode().SetParent(&root->GetNode(), true);
        obj.SetParent(nullptr);
        obj.IsInAction = true;
        m_hasDragged = true;
    });
    gestures.OnSwipingListeners.Add(this, [this](const Pavrel::UI::SwipeEventData& ev) {
        if (!IsActive() || !m_hasDragged) return;
        Platform::Rect& rect = Owner()->RootTransform();
        rect.SetPosition(rect.Position() + Platform::Vec3(ev.Delta));
    });
    gestures.OnEndSwipeListeners.Add(this, [this, &gc](const Pavrel::UI::SwipeEventData&) {
        // Unlike the moves, the release does not ask IsActive(): a component switched off in
        // mid-drag still delivers its drop and clears IsInAction.
        if (!m_hasDragged) return;
        PtdObject& obj = *Owner();
        gc.ProcessComponentInteraction(obj);
        m_hasDragged = false;
        obj.IsInAction = false;
    });
}

bool ProbeStick::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Gives null for any other kind of event, which is then reported as not handled.
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision) return false;
    for (const BaseReceiverEv& receiver : m_stickEvs) {
        if (!receiver.Matches(ev, scope, false)) continue;
        const OnCollideData& data = collision->m_data;
        // m_collider belongs to the object being dropped, m_otherCollider to the one it landed on.
        PtdObject* dropped = data.m_collider->Owner();
        Platform::Node* area = data.m_otherColliderData.m_area.Get();
        dropped->GetNode().SetParent(area, true);
        dropped->SetParent(data.m_otherCollider->Owner());
        // Stores the area's id in the object's save data, beside the live links set above. An
        // object "a" dropped on area "slot" is logged as "a.stuck:slot".
        dropped->ObjectData()->InsertPair(KVData(SaveKeys::ColliderArea, data.m_otherColliderData.m_id));
        Calls().push_back(dropped->ObjectId() + ".stuck:" + data.m_otherColliderData.m_id);
        return true;
    }
    return false;
}

void ProbeController::BeginInteraction(PtdObject& obj) { Calls().push_back(m_label + ".begin:" + obj.ObjectId()); }
void ProbeController::ProcessInteraction(PtdObject& obj) {
    Calls().push_back(m_label + ".process:" + obj.ObjectId());
}
// The component id follows "#", which tells apart several components retained from one object.
void ProbeController::RetainComponent(IComponent& comp) {
    Calls().push_back(m_label + ".retain:" + comp.Owner()->ObjectId() + "#" + comp.ComponentId());
}
void ProbeController::OnProcessedComponent(IComponent& comp) {
    Calls().push_back(m_label + ".processed:" + comp.Owner()->ObjectId());
}
void ProbeController::UpdateController(float) { Calls().push_back(m_label + ".update"); }
void ProbeController::OnStartGame() { Calls().push_back(m_label + ".start"); }
void ProbeController::OnExitGame() { Calls().push_back(m_label + ".exit"); }

void ProbeGameController::InitObjectControllers() {
    // The order here fixes the index for Probe(i): 0 is "collision", 4 is "drawing".
    for (const char* label : {"collision", "ground", "destruction", "layer", "drawing"}) {
        auto probe = std::make_unique<ProbeController>(label);
        // The raw pointer is taken before ownership moves to AddController; m_probes only
        // observes, and the probe's address does not change with the move.
        m_probes.push_back(probe.get());
        AddController(std::move(probe));
    }
}

// Calls RegisterProbes itself, so a test needs just this one call.
void RegisterObjectProbes() {
    RegisterProbes();
    Pavrel::Tween::RegisterBehaviours();
    Pavrel::Audio::RegisterBehaviours();
    Platform::RegisterBehaviour<ProbeComponent>("ProbeComponent");
    Platform::RegisterBehaviour<ProbePlain>("ProbePlain");
    Platform::RegisterBehaviour<ProbeProvider>("ProbeProvider");
    Platform::RegisterBehaviour<ProbeDrag>("ProbeDrag");
    Platform::RegisterBehaviour<ProbeStick>("ProbeStick");
    Platform::RegisterBehaviour<ProbeGameController>("ProbeGameController");
}

}  // namespace PretendTesting
