#pragma once
#include <memory>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/components/touch/PtdDraggable.h"
#include "pretend/events/BaseReceiverEv.h"
#include "tween/CTweenMove.h"

namespace Pavrel::Pretend {

// A drag that returns the object home after every drag, or on an event. While
// locked (after a drop of the drop-target variant) drags are ignored until the
// snap-back event has brought the object home.
class PtdDragSnapBack : public PtdDraggable, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // Records the current parent object, node parent and anchored position as home.
    void SetParent();
    // Glides home in a straight line, in action until it arrives.
    void SnapBack();

    // the rect tested against drop targets; the object's own rect when not set
    Platform::Ref<Platform::Node> m_checkArea;
    // seconds of the return
    float m_snapBackDuration = 0.0f;
    BaseReceiverEv m_setDefaultEv;
    BaseReceiverEv m_snapBackEv;
    // sender id and event-id prefix of the drop event of the drop-target variant
    BaseSenderEv m_successDropEv;
    PLATFORM_FIELDS_BASE(PtdDragSnapBack, PtdDraggable, m_checkArea, m_snapBackDuration, m_setDefaultEv,
                         m_snapBackEv, m_successDropEv)

protected:
    void OnStartSwipe(const UI::SwipeEventData& ev) override;
    void OnSwiping(const UI::SwipeEventData& ev) override;
    void OnEndSwipe(const UI::SwipeEventData& ev) override;

    // while set, drags are ignored and their end does not send the object home
    bool m_lockSwipe = false;

private:
    Platform::Routine SnapBackNextFrame();

    Platform::Ref<PtdObject> m_originParent;
    // the node the object hangs under at home; used when it has no parent object
    Platform::Ref<Platform::Node> m_originNode;
    Platform::Vec2 m_originPos{};
    std::unique_ptr<Tween::CTweenMove> m_snapBackTween;
};

}  // namespace Pavrel::Pretend
