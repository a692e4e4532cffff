#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/IComponentController.h"
#include "pretend/IDataProvider.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/PtdGameController.h"
#include "pretend/controllers/ParentAreaData.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/ReceiverEvents.h"
#include "pretend/events/SenderEvents.h"

// Test-only components and controllers of pretend scenes. They note what reaches
// them in PretendTesting::Calls() as "<label>.<what>".
namespace PretendTesting {

// An event-driven, updateable component: notes its hooks, optionally every event
// it is offered while active ("got:<event id>@<scope>"), and answers the first
// matching receiver record ("heard:<event id>") with its reply.
class ProbeComponent : public Pavrel::Pretend::PtdComponentActive, public Pavrel::Pretend::IUpdateableComponent {
public:
    void InitComponent(Pavrel::Core::ISceneStarter& starter, Pavrel::Pretend::IGameController& gc) override;
    void OnAwakeGame() override;
    void OnStartGame() override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;
    bool OnReceiveEvent(const Pavrel::Pretend::BaseSenderEv& ev, Pavrel::Pretend::EventScope scope) override;
    // Broadcasts `ev` as this component.
    void Send(const Pavrel::Pretend::BaseSenderEv& ev) { BroadcastEvent(ev); }

    int m_updates = 0;

    std::string m_label;
    bool m_traceEvents = false;
    std::vector<Pavrel::Pretend::BaseReceiverEv> m_receiveEvs;
    bool m_hasReplyEv = false;
    Pavrel::Pretend::BaseSenderEv m_replyEv;
    PLATFORM_FIELDS_BASE(ProbeComponent, Pavrel::Pretend::PtdComponentActive, m_label, m_traceEvents, m_receiveEvs,
                         m_hasReplyEv, m_replyEv)
};

// A plain component that notes its hooks.
class ProbePlain : public Pavrel::Pretend::PtdComponentBase {
public:
    void InitComponent(Pavrel::Core::ISceneStarter& starter, Pavrel::Pretend::IGameController& gc) override;
    void OnAwakeGame() override;
    void OnStartGame() override;
    void OnLoaded() override;

    std::string m_label;
    PLATFORM_FIELDS(ProbePlain, m_label)
};

// Answers every parent-area question with m_area (when m_answers), noting each.
class ProbeProvider : public Pavrel::Pretend::PtdComponentBase,
                      public Pavrel::Pretend::IDataProvider<Pavrel::Pretend::ParentAreaData> {
public:
    std::optional<Pavrel::Pretend::ParentAreaData> ProvideData(const Pavrel::Pretend::SaveObjectData& data) override;

    std::string m_label;
    bool m_answers = true;
    Platform::Ref<Platform::Node> m_area;
    PLATFORM_FIELDS(ProbeProvider, m_label, m_answers, m_area)
};

// Drags its object as the drag component does, in its order: a drag of an active
// component on an object not in action begins the interaction; the object goes
// under the free-movement root without a parent and is in action, and follows the
// pointer's forwarded moves; at the release the controllers see the drop first, and
// only then is the object no longer in action (so that an object that starts to
// fall is not in action while it falls). A tap broadcasts m_tapEv, when it has one.
class ProbeDrag : public Pavrel::Pretend::PtdComponentActive {
public:
    void InitComponent(Pavrel::Core::ISceneStarter& starter, Pavrel::Pretend::IGameController& gc) override;

    Pavrel::Pretend::BaseSenderEv m_tapEv;
    PLATFORM_FIELDS_BASE(ProbeDrag, Pavrel::Pretend::PtdComponentActive, m_tapEv)

private:
    bool m_hasDragged = false;
};

// On a matching collision event, hangs the dropped object under the area it
// landed on and records the placement, as a stick component does.
class ProbeStick : public Pavrel::Pretend::PtdComponentActive {
public:
    bool OnReceiveEvent(const Pavrel::Pretend::BaseSenderEv& ev, Pavrel::Pretend::EventScope scope) override;

    std::vector<Pavrel::Pretend::BaseReceiverEv> m_stickEvs;
    PLATFORM_FIELDS_BASE(ProbeStick, Pavrel::Pretend::PtdComponentActive, m_stickEvs)
};

// A component controller that notes every call as "<label>.<call>".
class ProbeController final : public Pavrel::Pretend::IComponentController {
public:
    explicit ProbeController(std::string label) : m_label(std::move(label)) {}
    void BeginInteraction(Pavrel::Pretend::PtdObject& obj) override;
    void ProcessInteraction(Pavrel::Pretend::PtdObject& obj) override;
    void RetainComponent(Pavrel::Pretend::IComponent& comp) override;
    void OnProcessedComponent(Pavrel::Pretend::IComponent& comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override;
    void OnExitGame() override;

private:
    std::string m_label;
};

// A game controller whose five controllers are probes named after the real ones.
class ProbeGameController : public Pavrel::Pretend::PtdGameController {
public:
    ProbeController& Probe(size_t i) const { return *m_probes[i]; }

protected:
    void InitObjectControllers() override;

private:
    std::vector<ProbeController*> m_probes;
};

// Everything the pretend scene tests name: core, tween, audio and pretend
// behaviours, the probes of Probes.h and the ones above.
void RegisterObjectProbes();

}  // namespace PretendTesting
