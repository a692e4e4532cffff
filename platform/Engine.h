// The scene engine's frame loop over every room below it.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/TextCatalog.h"
#include "platform/input/Input.h"
#include "platform/scene/BehaviourList.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Storage.h"
#include "platform/support/Math.h"

namespace Platform {

class Behaviour;
class Node;
class SceneLibrary;

struct EngineOptions {
    // content/ folder: scenes/, templates/, sprites/, sounds/
    std::filesystem::path contentDir;
    std::filesystem::path storageDir;
    Vec2 screenSize{540, 960};
    // the catalog of content/lang the texts come from
    std::string language = TextCatalog::kBase;
};

// Draws a frame of the live scenes; the window or offscreen backend provides it.
class IFrameRenderer {
public:
    virtual ~IFrameRenderer() = default;
    // May leave the last picture on screen when nothing drawn has changed.
    virtual void DrawFrame(const class Engine& engine) = 0;
    // Draws the frame DrawFrame left undrawn: the frame buffer is about to be read.
    virtual void DrawForReadBack(const class Engine& engine) = 0;
};

// The scene engine: owns the live scene, the nodes that survive loads and the
// template library, runs the frame loop and applies deferred work at its fixed
// points. One engine is current at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    const EngineOptions& Options() const { return m_options; }
    Storage& GetStorage() { return m_storage; }
    Resources& GetResources() { return m_resources; }
    Input& GetInput() { return m_input; }
    SceneLibrary& Library() { return *m_library; }
    const TextCatalog& Texts() const { return m_texts; }

    // ---- frames ----
    // One frame: input, start calls, updates, routines, draw, end-of-frame work,
    // destruction, then a pending scene load.
    void RunFrame(float dt);
    uint64_t FrameCount() const { return m_frame; }
    // Seconds of frame time since the engine started.
    double Time() const { return m_time; }
    void SetRenderer(IFrameRenderer* renderer) { m_renderer = renderer; }
    // The frame buffer is about to be read back: the current frame is in it.
    void DrawForReadBack() {
        if (m_renderer) m_renderer->DrawForReadBack(*this);
    }
    // Runs once after the next frame has been drawn (screen captures).
    void AtEndOfFrame(std::function<void()> work) { m_endOfFrame.push_back(std::move(work)); }
    void RequestQuit() { m_quit = true; }
    bool QuitRequested() const { return m_quit; }
    // Sent to background (true) or back (false): OnApplicationPause on every behaviour.
    void SetPaused(bool paused);
    Vec2 ScreenSize() const { return m_options.screenSize; }
    void SetScreenSize(Vec2 size);

    // ---- scenes ----
    // Scene loads happen at the end of the frame; the request names a scene of
    // the build list or its build index.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Loads at once (before the first frame, and in tests).
    bool LoadSceneNow(std::string_view name);
    bool LoadSceneFileNow(const std::filesystem::path& file);

    Scene& ActiveScene() { return *m_active; }
    const Scene& ActiveScene() const { return *m_active; }
    Scene& PersistentScene() { return *m_persistent; }
    const Scene& PersistentScene() const { return *m_persistent; }
    // Called after every scene load with the scene's build index (-1 outside the list).
    using SceneLoadedHandler = std::function<void(Scene&, int buildIndex)>;
    void OnSceneLoaded(const Object* owner, SceneLoadedHandler handler);
    void RemoveSceneLoaded(const Object* owner);

    // ---- nodes ----
    // Keeps a root node (and its subtree) alive across scene loads.
    void KeepAcrossLoads(Node& root);
    // Destroys at the end of the frame; handles read as none from then on.
    void Destroy(Node& node);
    void Destroy(Behaviour& behaviour);
    // A deep copy of `original` (behaviours by their fields; references inside
    // the subtree point into the copy) as the last child of `parent`, or as a root
    // of the active scene. None, after an error line, when the scene would then
    // hold more than Scene::kMaxNodes nodes.
    Node* Instantiate(const Node& original, Node* parent = nullptr);

    // ---- behaviour lifecycle (called by nodes and scenes) ----
    void Track(Behaviour& behaviour);
    // OnDestroy (when awoken), then no more calls.
    void Untrack(Behaviour& behaviour);
    // No more calls, and no OnDestroy either (the behaviour is being freed).
    void Forget(Behaviour& behaviour);
    // Awakens the not yet awoken behaviours of an active subtree, in pre-order.
    void AwakenTree(Node& node);
    // A subtree arriving from a dormant scene: tracks and awakens its behaviours.
    void AdoptTree(Node& node);
    void OnRoutineStarted(Behaviour& behaviour);
    void StampRoutine(RoutineState& state) const { state.stamp = m_routineStep; }

private:
    void RunRoutines(float dt, bool endOfFrame);
    void TrackTree(Node& node);
    void Join(Behaviour& behaviour);
    void CompactBehaviours();
    void ApplyDestroys();
    void ReplaceScene(std::unique_ptr<Scene> scene);
    void UpdateRootCanvases(Scene& scene);
    std::unique_ptr<Scene> BuildScene(std::string_view name, const std::filesystem::path* file);

    EngineOptions m_options;
    Storage m_storage;
    Resources m_resources;
    Input m_input;
    TextCatalog m_texts;
    std::unique_ptr<SceneLibrary> m_library;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;

    // every tracked behaviour; those still to start; those whose Update may do
    // something (all at first: one whose Update is the base's leaves it)
    BehaviourList m_behaviours{Behaviour::kTracked};
    BehaviourList m_toStart{Behaviour::kToStart};
    BehaviourList m_updating{Behaviour::kUpdating};
    BehaviourList m_routineOwners{Behaviour::kRoutineOwners};
    std::vector<Ref<Node>> m_destroyNodes;
    std::vector<Ref<Behaviour>> m_destroyBehaviours;
    std::vector<std::function<void()>> m_endOfFrame;
    std::vector<std::function<void()>> m_endOfFrameRunning;
    std::vector<std::pair<const Object*, SceneLoadedHandler>> m_sceneLoaded;
    std::optional<std::string> m_pendingLoad;
    bool m_compactBehaviours = false;

    IFrameRenderer* m_renderer = nullptr;
    uint64_t m_frame = 0;
    uint64_t m_routineStep = 1;
    double m_time = 0.0;
    bool m_quit = false;
};

}  // namespace Platform
