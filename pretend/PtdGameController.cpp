#include "pretend/PtdGameController.h"

#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "pretend/ComponentRef.h"
#include "pretend/PtdObject.h"
#include "pretend/controllers/PtdCollisionController.h"
#include "pretend/controllers/PtdDestructionController.h"
#include "pretend/controllers/PtdDrawingController.h"
#include "pretend/controllers/PtdGroundController.h"
#include "pretend/controllers/PtdLayerController.h"
#include "pretend/save/GamePersisters.h"
#include "pretend/save/PtdPersister.h"

namespace Pavrel::Pretend {

PtdGameController::PtdGameController() = default;
PtdGameController::~PtdGameController() = default;

// Each lookup depends on the one before it, so a null engine or GamePersisters also ends in a null
// m_persister. The scene still plays then: Load hands out new records and Save returns at once.
void PtdGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    Core::PavrelEngine* engine = sceneStarter.Engine();
    m_ptdSystem = engine ? engine->GetSystem<PtdSystem>() : nullptr;
    m_persisters = engine ? engine->GetSystem<Serialization::GamePersisters>() : nullptr;
    m_persister = m_persisters ? m_persisters->GetPersister<PtdPersister>() : nullptr;
    if (!m_persister) {
        Platform::Log::Error("ptd game controller " + m_screenId + " finds no PtdPersister: the scene is not saved");
        return;
    }
    m_persister->SetSceneData(m_screenId);
}

void PtdGameController::StartSceneController(Core::ISceneStarter& sceneStarter) {
    // Controllers must exist before the objects: InitObject passes each component to
    // RetainComponent, which reaches only the controllers already in the list.
    InitObjectControllers();
    InitObjects(sceneStarter);
    StartGame();
}

void PtdGameController::InitObjectControllers() {
    // The order of these calls is the order of every later relay, so collision hears of a
    // component before ground does.
    AddController(std::make_unique<PtdCollisionController>(*this));
    AddController(std::make_unique<PtdGroundController>(*this));
    AddController(std::make_unique<PtdDestructionController>(*this));
    Platform::Node* layerGroup = m_layerGroup.Get();
    AddController(std::make_unique<PtdLayerController>(layerGroup ? &layerGroup->GetRect() : nullptr));
    AddController(std::make_unique<PtdDrawingController>());
}

void PtdGameController::AddController(std::unique_ptr<IComponentController> controller) {
    if (controller) m_controllers.push_back(std::move(controller));
}

void PtdGameController::InitObjects(Core::ISceneStarter& sceneStarter) {
    Platform::Node* mainScreen = m_mainScreen.Get();
    if (!mainScreen) {
        Platform::Log::Error("ptd game controller " + m_screenId + " has no main screen: the scene has no objects");
        return;
    }
    std::vector<PtdObject*> found;
    mainScreen->CollectBehaviours(found, true);
    for (PtdObject* obj : found) {
        obj->Setup();
        obj->OnAwakeGame();
        // The index keeps the position the object is about to take: with three registered, the
        // next id maps to 3. A second object of the same name is left out here, so it gets no
        // InitObject, updates, events or saving.
        if (!m_objectIndex.try_emplace(obj->ObjectId(), m_objects.size()).second) {
            Platform::Log::Error("ptd object with game object name = " + obj->GetNode().Name() + " already exists");
            continue;
        }
        m_objects.emplace_back(obj);
        if (obj->m_isSaveable) m_saveableObjects.emplace_back(obj);
    }
    // A separate pass, so that by the first InitComponent every object is registered, its parent
    // link is set and GetObjectById can find it.
    for (const auto& obj : m_objects)
        if (obj) obj->InitObject(sceneStarter, *this);
}

void PtdGameController::StartGame() {
    // Loading needs the finished registration, as a saved parent is looked up by id and its area
    // through the retained data providers. It comes before OnStartGame so that components start
    // from restored state.
    Load();
    for (const auto& obj : m_objects)
        if (obj) obj->OnStartGame();
    for (const auto& controller : m_controllers) controller->OnStartGame();
}

// Saved records are found ignoring letter case, so two objects whose ids differ
// only in case would find the same record and overwrite each other's state in
// it: the later one starts from a record of its own instead.
void PtdGameController::Load() {
    std::vector<const SaveObjectData*> taken;
    for (const auto& obj : m_saveableObjects) {
        if (!obj) continue;
        std::shared_ptr<SaveObjectData> data = m_persister ? m_persister->GetObjectData(obj->ObjectId()) : nullptr;
        if (data && std::find(taken.begin(), taken.end(), data.get()) != taken.end()) {
            Platform::Log::Error("ptd object " + obj->ObjectId() + " finds the saved record of " + data->id +
                                 " (the ids differ only in letter case); it starts from its authored state");
            data.reset();
        }
        // OnLoad ignores a null record, so an object with nothing saved gets a new one and its
        // event-driven components still receive OnLoaded.
        if (!data) data = std::make_shared<SaveObjectData>(obj->ObjectId());
        taken.push_back(data.get());
        obj->OnLoad(std::move(data));
    }
}

void PtdGameController::UpdateSceneController(float dt) {
    for (const auto& controller : m_controllers) controller->UpdateController(dt);
    for (const auto& obj : m_objects)
        if (PtdObject* o = obj.Get()) o->UpdateObject(dt);
    if (Platform::Engine::Current().GetInput().GetKeyDown(Platform::KeyOf('s'))) Save();
}

Platform::Rect* PtdGameController::MainRoot() const {
    Platform::Node* root = m_objectRoot.Get();
    return root ? &root->GetRect() : nullptr;
}

void PtdGameController::RetainComponent(IComponent& comp) {
    if (InterfaceRef<IDataProvider<>> provider = ComponentRef<IDataProvider<>>(comp)) m_dataProviders.Add(provider);
    for (const auto& controller : m_controllers) controller->RetainComponent(comp);
}

// The reporting controller is skipped, so it does not hear its own result back.
void PtdGameController::OnComponentProcessed(IComponentController& processor, IComponent& comp) {
    for (const auto& controller : m_controllers)
        if (controller.get() != &processor) controller->OnProcessedComponent(comp);
}

void PtdGameController::BeginComponentInteraction(PtdObject& obj) {
    for (const auto& controller : m_controllers) controller->BeginInteraction(obj);
}

void PtdGameController::ProcessComponentInteraction(PtdObject& obj) {
    for (const auto& controller : m_controllers) controller->ProcessInteraction(obj);
}

// Authored events may answer each other forever; delivered depth first without a
// limit they would exhaust the stack. Once cut, the rest of the chain is refused
// too, so that a branching loop cannot go on at the limit.
void PtdGameController::BroadcastEvent(PtdObject& senderOwner, const BaseSenderEv& ev) {
    if (!ev.IsSendable()) return;
    if (m_chainCut) return;
    if (m_deliveryDepth >= kMaxDeliveryDepth) {
        m_chainCut = true;
        Platform::Log::Error("ptd event chain deeper than " + std::to_string(kMaxDeliveryDepth) +
                             " deliveries is stopped at " + ev.ToString());
        return;
    }
    ++m_deliveryDepth;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        Prefetch(i);
        PtdObject* receiver = m_objects[i].Get();
        if (!receiver) continue;
        const EventScope scope = receiver == &senderOwner      ? EventScope::Internal
                                 : receiver->IsSibling(senderOwner) ? EventScope::Sibling
                                                                    : EventScope::Global;
        receiver->OnReceiveEvent(ev, scope);
    }
    if (--m_deliveryDepth == 0) m_chainCut = false;
}

// Each object's components and records lie apart on the heap, and a pass over a
// few thousand objects reads them from beyond the core's own cache: asked for a
// few objects ahead, they arrive while the objects before are served, so that
// the pass costs about the same per object at any size.
void PtdGameController::Prefetch(size_t i) const {
    const auto ahead = [&](size_t places, void (PtdObject::*prefetch)() const) {
        if (i + places < m_objects.size())
            if (const PtdObject* obj = m_objects[i + places].Get()) (obj->*prefetch)();
    };
    ahead(12, &PtdObject::PrefetchOwn);
    ahead(8, &PtdObject::PrefetchLists);
    ahead(4, &PtdObject::PrefetchDelivery);
}

// The load is only requested (it happens at the end of the frame), so asking for
// it first lets an unknown scene id leave everything as it was.
void PtdGameController::ToScene(std::string_view sceneId) {
    if (m_isLeaving) return;
    if (m_ptdSystem && !m_ptdSystem->CanOpenScene(std::string(sceneId))) return;
    if (!Platform::Engine::Current().LoadScene(sceneId)) return;
    // Set before saving and the exit calls, so a ToScene made from OnExitGame returns at once.
    m_isLeaving = true;
    Save();
    for (const auto& controller : m_controllers) controller->OnExitGame();
}

PtdObject* PtdGameController::GetObjectById(std::string_view id) const {
    // The id must match in letter case; an object destroyed since registration yields null
    // although its index entry remains.
    const auto it = m_objectIndex.find(id);
    return it == m_objectIndex.end() ? nullptr : m_objects[it->second].Get();
}

void PtdGameController::Save() {
    if (!m_persister) return;
    m_persister->ClearSaveables();
    // Only living objects hand in their records, so one destroyed during play is not put back
    // after the clear.
    for (const auto& obj : m_saveableObjects)
        if (PtdObject* o = obj.Get()) m_persister->SetObjectData(o->OnSave());
    m_persisters->SaveAll();
}

}  // namespace Pavrel::Pretend
