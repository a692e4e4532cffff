/*
 * Gathers the components and tweens of a node and its parts, and passes frames, events and saved
 * state on to them. Setup and OnAwakeGame fill the component list, InitObject picks out the
 * event-driven ones, then OnLoad and OnStartGame follow; before InitObject an event reaches no
 * component, as m_activeComps is still empty. OnLoad replaces the blank record made by Setup, and
 * OnSave writes into whichever record is held.
 */
#include "pretend/PtdObject.h"

#include <cmath>
#include <limits>

#include "platform/scene/Node.h"
#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "pretend/IGameController.h"
#include "pretend/controllers/ParentAreaData.h"
#include "pretend/save/SaveKeys.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::Pretend {
namespace {

// Anchored coordinates are saved as whole numbers, truncated toward zero; what
// does not fit an int32 (or is not a number) is clamped so the text stays an int.
int32_t SavedCoordinate(float value) {
    // NaN fails both comparisons below and would reach the integer cast, whose result is then
    // undefined.
    if (std::isnan(value)) return 0;
    // A double holds both int32 limits exactly, while a float would round 2147483647 up to
    // 2147483648. So -3.7 gives -3 and 3e9 gives 2147483647.
    const double truncated = std::trunc(double(value));
    if (truncated >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (truncated <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(truncated);
}

}  // namespace

PtdObject::PtdObject() = default;
PtdObject::~PtdObject() = default;

void PtdObject::Setup() {
    m_objectId = GetNode().Name();
    m_objectData = std::make_shared<SaveObjectData>(m_objectId);
    SetupTweens(GetNode());
    SetupComponents(GetNode());
}

// With false only this node's tweens are added; SetupChildren adds those of each part, which keeps
// a nested object's tweens out of this chain.
void PtdObject::SetupTweens(Platform::Node& node) { m_tweener.Add(node, false); }

void PtdObject::SetupComponents(Platform::Node& node) {
    for (const auto& behaviour : node.Behaviours()) {
        auto* comp = dynamic_cast<IComponent*>(behaviour.get());
        if (!comp || !m_componentSystem.AddComponent(comp)) continue;
        comp->SetOwner(this);
        if (auto* updateable = dynamic_cast<IUpdateableComponent*>(comp)) m_updateableComps.Add(updateable);
    }
}

void PtdObject::OnAwakeGame() {
    // The parts' components join after this pass and never get OnAwakeGame.
    const size_t ownCount = m_componentSystem.Components.size();
    for (size_t i = 0; i < ownCount; ++i) m_componentSystem.Components[i]->OnAwakeGame();
    SetupChildren(GetNode());
}

void PtdObject::SetupChildren(Platform::Node& node) {
    for (const auto& child : node.Children()) {
        // The walk stops at a nested object, so the nearest enclosing one becomes the parent: with
        // A over B over C, A's walk claims B and B's own walk claims C.
        if (PtdObject* nested = child->GetBehaviour<PtdObject>()) {
            nested->SetParent(this);
            continue;
        }
        SetupTweens(*child);
        SetupComponents(*child);
        SetupChildren(*child);
    }
}

void PtdObject::InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller) {
    m_gameController = &controller;
    const std::vector<IComponent*>& comps = m_componentSystem.Components;
    for (size_t i = 0; i < comps.size(); ++i) {
        IComponent* comp = comps[i];
        // The id is the place in the walk, own node first, then the parts depth first, so a
        // component inserted earlier in the scene shifts the ids after it.
        comp->SetComponentId(std::to_string(i));
        comp->InitComponent(sceneStarter, controller);
        controller.RetainComponent(*comp);
        if (auto* active = dynamic_cast<IActiveComponent*>(comp)) m_activeComps.Add(active);
    }
    m_deliveryReads.clear();
    for (IActiveComponent* active : m_activeComps) {
        m_deliveryReads.push_back(active);
        active->AddDeliveryReads(m_deliveryReads);
    }
}

void PtdObject::OnLoad(std::shared_ptr<SaveObjectData> data) {
    if (!data) return;
    m_objectData = std::move(data);
    RestoreParent();
    for (size_t i = 0; i < m_activeComps.Size(); ++i) m_activeComps[i]->OnLoaded();
    // Position comes last so that neither the new parent nor a component's OnLoaded overrides it;
    // a record with only one coordinate leaves the position alone.
    int32_t x = 0, y = 0;
    if (m_objectData->TryGetInt(SaveKeys::PosX, x) && m_objectData->TryGetInt(SaveKeys::PosY, y))
        GetRect().SetAnchoredPosition({float(x), float(y)});
}

// The rect goes under the parent's area first, so that the saved anchored
// position that follows is read in that area's frame.
void PtdObject::RestoreParent() {
    std::string parentId;
    // A missing entry keeps the parent found in the scene, while an empty one means the object was
    // saved without a parent.
    if (!m_objectData->TryGetString(SaveKeys::Parent, parentId)) return;
    if (parentId.empty()) {
        SetParent(nullptr);
        return;
    }
    PtdObject* parent = m_gameController ? m_gameController->GetObjectById(parentId) : nullptr;
    if (!parent) return;
    SetParent(parent);
    const std::optional<ParentAreaData> area = m_gameController->GetProviderData<ParentAreaData>(*m_objectData);
    Platform::Node* areaNode = area ? area->m_area.Get() : nullptr;
    if (!areaNode) return;
    // Hanging a node under itself or its own descendant would close a loop in the tree.
    if (areaNode == &GetNode() || GetNode().IsAncestorOf(*areaNode)) {
        Platform::Log::Error("ptd object " + m_objectId + " cannot be hung under " + areaNode->Path() +
                             ", which is part of itself");
        return;
    }
    GetNode().SetParent(areaNode, true);
}

void PtdObject::OnStartGame() {
    const std::vector<IComponent*>& comps = m_componentSystem.Components;
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->OnStartGame();
}

void PtdObject::UpdateObject(float dt) {
    for (size_t i = 0; i < m_updateableComps.Size(); ++i) m_updateableComps[i]->UpdateComponent(dt);
    m_tweener.Update(dt);
    if (m_gestures) m_gestures->UpdateHandler(dt);
}

void PtdObject::PrefetchOwn() const {
    __builtin_prefetch(&m_parent);
    __builtin_prefetch(&m_tweener);
}

void PtdObject::PrefetchLists() const {
    if (m_activeComps.Empty()) return;
    __builtin_prefetch(m_deliveryReads.data());
    __builtin_prefetch(&m_activeComps[0]);
}

void PtdObject::PrefetchDelivery() const {
    // In a delivery pass, object 12 has its own lines asked for at step 0, its lists at step 4 and
    // these addresses at step 8, ahead of its turn at step 12.
    for (const void* address : m_deliveryReads) __builtin_prefetch(address);
}

void PtdObject::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (size_t i = 0; i < m_activeComps.Size(); ++i) m_activeComps[i]->OnReceiveEvent(ev, scope);
}

const std::shared_ptr<SaveObjectData>& PtdObject::OnSave() {
    if (!m_objectData) m_objectData = std::make_shared<SaveObjectData>(m_objectId);
    const Platform::Vec2 pos = GetRect().AnchoredPosition();
    m_objectData->InsertPair(KVData(SaveKeys::PosX, SavedCoordinate(pos.x)));
    m_objectData->InsertPair(KVData(SaveKeys::PosY, SavedCoordinate(pos.y)));
    const PtdObject* parent = Parent();
    // The empty id has to be written too: without an entry RestoreParent would leave the scene's
    // parent in place, and an object taken out of it would return there.
    m_objectData->InsertPair(KVData(SaveKeys::Parent, parent ? parent->ObjectId() : std::string()));
    if (!parent)
        for (const char* key : {SaveKeys::ColliderArea, SaveKeys::StickToOther})
            for (std::string value; m_objectData->TryGetString(key, value);) m_objectData->RemovePair(key);
    return m_objectData;
}

bool PtdObject::IsSibling(const PtdObject& other) const {
    const PtdObject* otherParent = other.Parent();
    const PtdObject* parent = Parent();
    // For a parentless box holding A and C, an event from A is a sibling event for the box and for
    // C, but a global one for an object nested in C.
    if (otherParent) return otherParent == this || (parent && parent == otherParent);
    return parent && parent == &other;
}

void PtdObject::InitGestureHandler() {
    if (!m_gestures) m_gestures = std::make_unique<UI::CGestureHandler>(GetNode());
}

}  // namespace Pavrel::Pretend
