#pragma once
#include <memory>
#include <string>

#include "core/CComponentable.h"
#include "core/OrderedSet.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/IActiveComponent.h"
#include "pretend/IComponent.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"
#include "pretend/save/SaveObjectData.h"
#include "tween/CTweenChainer.h"

namespace Platform {
class Node;
class Rect;
}  // namespace Platform

namespace Pavrel::UI {
class CGestureHandler;
}

namespace Pavrel::Pretend {

class IGameController;

// One thing the child can play with: a node of the scene and its parts (its
// descendants down to, not into, the next nested object), with the components
// and tweens of all its parts. The game controller sets it up, ticks it and
// delivers events to it.
class PtdObject : public Platform::Behaviour {
public:
    PtdObject();
    ~PtdObject() override;

    // ---- scene start, in the order the game controller calls them ----
    // Id, record, rect, and the components and tweens of the own node.
    void Setup();
    // OnAwakeGame on the own node's components, then the walk of the parts: their
    // components and tweens join, nested objects get this one as Parent.
    void OnAwakeGame();
    // Component ids "0", "1", ... in list order, InitComponent, retention.
    void InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller);
    // Saveable objects only: takes `data` as the object's record (shared with the
    // persister), restores the parent (and the rect under the parent's area), the
    // components' state, then the position.
    void OnLoad(std::shared_ptr<SaveObjectData> data);
    void OnStartGame();

    // ---- run time ----
    // Updateable components, then the tween chain, then the gesture handler.
    void UpdateObject(float dt);
    // Every event-driven component is asked, whatever the others answer.
    void OnReceiveEvent(const BaseSenderEv& ev, EventScope scope);
    // Refreshes "x", "y" and "parent" in the record (a parentless object keeps no
    // placement inside another's area) and returns the record itself.
    const std::shared_ptr<SaveObjectData>& OnSave();
    // Whether this receiver is a sibling of the sender `other`: its parent, sharing
    // its parent, or (for a parentless sender) its child.
    bool IsSibling(const PtdObject& other) const;
    // Bookkeeping only: the rect does not move.
    void SetParent(PtdObject* parent) { m_parent = parent; }
    // A delivery to many objects asks for what it will read of the objects a few
    // places ahead, in three steps, each reading what the one before brought in:
    // this object's own lines, then its lists, then the components and records
    // the lists name.
    void PrefetchOwn() const;
    void PrefetchLists() const;
    void PrefetchDelivery() const;
    // Creates the object's one gesture handler on its rect, when there is none.
    void InitGestureHandler();

    const std::string& ObjectId() const { return m_objectId; }
    // none when there is none or it has been destroyed
    PtdObject* Parent() const { return m_parent.Get(); }
    Platform::Rect& RootTransform() const { return GetRect(); }
    Generic::CComponentable<IComponent*>& ComponentSystem() { return m_componentSystem; }
    const Generic::CComponentable<IComponent*>& ComponentSystem() const { return m_componentSystem; }
    Tween::CTweenChainer& Tweener() { return m_tweener; }
    // none until a component asks for it
    UI::CGestureHandler* Gestures() const { return m_gestures.get(); }
    const std::shared_ptr<SaveObjectData>& ObjectData() const { return m_objectData; }

    // Set while something moves or animates the object (drag, snap-back, stick,
    // fall): drags do not start, collision checks pass it over, respawn and
    // re-layering wait.
    bool IsInAction = false;
    // Set while a destroyer has taken the object away, until it respawns.
    bool IsDestroyed = false;

    // the object's state is saved and restored with the scene
    bool m_isSaveable = false;
    PLATFORM_FIELDS(PtdObject, m_isSaveable)

private:
    void SetupTweens(Platform::Node& node);
    void SetupComponents(Platform::Node& node);
    void SetupChildren(Platform::Node& node);
    void RestoreParent();

    // What a delivery and a frame read of the object itself comes first, together,
    // where PrefetchOwn asks for it.
    Platform::Ref<PtdObject> m_parent;
    OrderedSet<IActiveComponent*> m_activeComps;
    OrderedSet<IUpdateableComponent*> m_updateableComps;
    std::unique_ptr<UI::CGestureHandler> m_gestures;
    // the active components and their records (AddDeliveryReads), gathered once at InitObject
    std::vector<const void*> m_deliveryReads;
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
    std::string m_objectId;
    Generic::CComponentable<IComponent*> m_componentSystem{false};
    std::shared_ptr<SaveObjectData> m_objectData;
    IGameController* m_gameController = nullptr;
};

}  // namespace Pavrel::Pretend
