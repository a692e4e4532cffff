#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/IActiveComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// The event-driven component: switched on and off by authored activation events,
// remembering the switch in its object's saved record, and able to broadcast.
// Every override of OnReceiveEvent calls this one first, returns false at once
// when IsActive() is false, and only then matches its own receiver records.
// Overrides of InitComponent call this one first.
class PtdComponentActive : public PtdComponentBase, public virtual IActiveComponent {
public:
    // Keeps the controller; IsActive = not m_isInactive.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // IsActive = not m_isInactive (the authored start state again).
    void Reinit() override;
    // IsActive from the integer saved under "active" + id (1 is on, any other
    // integer off); unchanged when there is none.
    void OnLoaded() override;

    bool IsActive() const final { return m_isActive; }
    void SetIsActive(bool active) final { m_isActive = active; }
    // The activation step: the first matching activation record sets IsActive and
    // saves it under "active" + id; true then.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Sendable events only, through the game controller.
    void BroadcastEvent(const BaseSenderEv& ev) final;
    // The activation records; overrides add their own after calling this one.
    void AddDeliveryReads(std::vector<const void*>& out) const override;

    // the component starts switched off
    bool m_isInactive = false;
    // events that switch the component on or off, first match wins
    std::vector<ActivatorEv> m_activateEvs;
    PLATFORM_FIELDS(PtdComponentActive, m_isInactive, m_activateEvs)

protected:
    // none before InitComponent
    IGameController* GameController() const { return m_gameController; }

private:
    // "active" + ComponentId
    std::string ActiveKey() const;

    IGameController* m_gameController = nullptr;
    bool m_isActive = true;
};

}  // namespace Pavrel::Pretend
