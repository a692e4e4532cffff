#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ISceneController.h"
#include "core/InterfaceRef.h"
#include "core/OrderedSet.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/IComponentController.h"
#include "pretend/IGameController.h"

namespace Pavrel::Serialization {
class GamePersisters;
}

namespace Pavrel::Pretend {

class PtdObject;
class PtdPersister;
class PtdSystem;

// The scene controller of a pretend scene: sets up every pretend object under the
// main screen, keeps them by id, owns the five component controllers, delivers
// every broadcast event to every object with its scope towards the sender,
// restores the scene's saved state at start and saves it when the scene is left
// (and on the S key).
class PtdGameController : public Platform::Behaviour, public Core::ISceneController, public IGameController {
public:
    PtdGameController();
    ~PtdGameController() override;

    // Looks up the systems and selects this scene's saved data.
    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    // Controllers, objects (set-up, registration, components), then the saved
    // state and the start calls.
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    // Controllers, then objects; the S key saves.
    void UpdateSceneController(float dt) override;
    // Going to the background neither saves nor changes anything.
    void OnApplicationPause(bool /*isPaused*/) override {}

    Platform::Rect* MainRoot() const override;
    void RetainComponent(IComponent& comp) override;
    void OnComponentProcessed(IComponentController& processor, IComponent& comp) override;
    void BeginComponentInteraction(PtdObject& obj) override;
    void ProcessComponentInteraction(PtdObject& obj) override;
    // Immediate and depth first. A chain of events answering each other is cut at
    // kMaxDeliveryDepth nested deliveries, with one error line.
    void BroadcastEvent(PtdObject& senderOwner, const BaseSenderEv& ev) override;
    // Ignored when the system may not open the scene, when the scene is unknown, or
    // when the scene is already being left.
    void ToScene(std::string_view sceneId) override;
    PtdObject* GetObjectById(std::string_view id) const override;

    // The scene's saveable objects refresh their records, and every persister
    // writes its file.
    void Save();

    // The first component controller that is a T; none when there is none.
    template <class T>
    T* GetComponentController() const {
        for (const auto& controller : m_controllers)
            if (T* t = dynamic_cast<T*>(controller.get())) return t;
        return nullptr;
    }

    static constexpr int kMaxDeliveryDepth = 64;

    // the id under which this scene's state is saved
    std::string m_screenId;
    // the root of the scene's pretend objects
    Platform::Ref<Platform::Node> m_mainScreen;
    // MainRoot: where dragged objects move freely
    Platform::Ref<Platform::Node> m_objectRoot;
    // handed to the layer controller
    Platform::Ref<Platform::Node> m_layerGroup;
    PLATFORM_FIELDS(PtdGameController, m_screenId, m_mainScreen, m_objectRoot, m_layerGroup)

protected:
    size_t DataProviderCount() const override { return m_dataProviders.Size(); }
    IDataProvider<>* DataProvider(size_t i) const override { return m_dataProviders[i].Get(); }
    // The five controllers, in relay order.
    virtual void InitObjectControllers();
    void AddController(std::unique_ptr<IComponentController> controller);

private:
    struct TransparentHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    // Asks for the data of the objects a few places after the i-th.
    void Prefetch(size_t i) const;
    void InitObjects(Core::ISceneStarter& sceneStarter);
    void StartGame();
    void Load();

    // registration order; nothing is removed
    std::vector<Platform::Ref<PtdObject>> m_objects;
    std::unordered_map<std::string, size_t, TransparentHash, std::equal_to<>> m_objectIndex;
    std::vector<Platform::Ref<PtdObject>> m_saveableObjects;
    std::vector<std::unique_ptr<IComponentController>> m_controllers;
    OrderedSet<InterfaceRef<IDataProvider<>>> m_dataProviders;
    PtdSystem* m_ptdSystem = nullptr;
    Serialization::GamePersisters* m_persisters = nullptr;
    PtdPersister* m_persister = nullptr;

    // nesting of the deliveries under way; the chain is cut while m_chainCut
    int m_deliveryDepth = 0;
    bool m_chainCut = false;
    bool m_isLeaving = false;
};

}  // namespace Pavrel::Pretend
