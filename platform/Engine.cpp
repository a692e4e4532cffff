/*
 * Runs the scene engine: wakes, starts, updates and destroys behaviours, resumes their routines,
 * has the frame drawn and copies node trees. Behaviours enter through Track or AdoptTree and sit
 * in lists that RunFrame walks; Forget takes them out and ends their routines. Destroy and
 * LoadScene merely queue requests, which RunFrame carries out after drawing, destruction before
 * the scene load, so the requesting code can finish with its objects intact. ReplaceScene swaps
 * the active scene and leaves the persistent one alone. The destructor calls OnDestroy across both
 * scenes before freeing either.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/scene/Behaviour.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
// Not owned: the constructor sets it and the destructor clears it. Null while no engine is
// current.
Engine* g_current = nullptr;

// Calls OnDestroy on the awoken behaviours of a subtree, before anything is freed,
// so that every handler still sees its neighbours whole.
void CallOnDestroy(Node& node, Engine& engine) {
    for (const auto& b : node.Behaviours()) engine.Untrack(*b);
    for (const auto& c : node.Children()) CallOnDestroy(*c, engine);
}

// Pairs nodes by child index, so the clone must already have the same shape as the original, with
// children in the same order.
void CollectForClone(const Node& original, Node& clone, CloneMap& map) {
    map.Add(&original, &clone);
    for (size_t i = 0; i < original.ChildCount(); ++i) CollectForClone(*original.Child(i), *clone.Child(i), map);
}
}  // namespace

// m_storage, m_resources and m_texts read m_options, so m_options must stay declared before them.
// Both scenes start empty rather than null, so ActiveScene() can be dereferenced before the first
// load.
Engine::Engine(EngineOptions options)
    : m_options(std::move(options)),
      m_storage(m_options.storageDir),
      m_resources(m_options.contentDir),
      m_texts(m_options.contentDir, m_options.language),
      m_active(std::make_unique<Scene>("empty", -1, true)),
      m_persistent(std::make_unique<Scene>("persistent", -1, true)) {
    g_current = this;
    m_library = std::make_unique<SceneLibrary>(m_options.contentDir, m_resources, m_texts);
}

Engine::~Engine() {
    // Scenes go first, while the engine can still take their behaviours' calls.
    for (Scene* s : {m_active.get(), m_persistent.get()})
        for (const auto& r : s->Roots()) CallOnDestroy(*r, *this);
    m_active.reset();
    m_persistent.reset();
    m_library.reset();
    // An engine constructed later may have taken over as current; its pointer must survive this
    // destructor.
    if (g_current == this) g_current = nullptr;
}

// Precondition: an engine is current. Ask HasCurrent() first where that is not certain.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

// ---- behaviour lifecycle ----

void Engine::Track(Behaviour& b) {
    if (m_behaviours.Contains(b)) return;
    Join(b);
    // A behaviour under an inactive node is tracked but not awoken; AwakenTree can do that later.
    if (!b.m_awoken && b.GetNode().ActiveInTree()) {
        // Set before the call, so that an Awake which leads back to Track or AwakenTree is not run
        // a second time.
        b.m_awoken = true;
        b.Awake();
    }
}

// New behaviours go into m_updating without asking whether they override Update; RunFrame finds
// that out on the first call. m_routineOwners is filled separately, by OnRoutineStarted.
void Engine::Join(Behaviour& b) {
    m_behaviours.Add(b);
    m_toStart.Add(b);
    m_updating.Add(b);
}

void Engine::Untrack(Behaviour& b) {
    if (!m_behaviours.Contains(b)) return;
    // OnDestroy pairs with Awake: a behaviour that never woke gets neither. The flag drops before
    // the call, so a nested Untrack cannot call OnDestroy twice.
    if (b.m_awoken) {
        b.m_awoken = false;
        b.OnDestroy();
    }
    Forget(b);
}

void Engine::Forget(Behaviour& b) {
    for (BehaviourList* list : {&m_behaviours, &m_toStart, &m_updating, &m_routineOwners}) list->Remove(b);
    b.m_routines.clear();
    // Lists may be in the middle of a walk here, so compaction is put off to the end of the frame.
    m_compactBehaviours = true;
}

void Engine::CompactBehaviours() {
    // m_toStart is absent because RunFrame compacts it itself, right after the start calls.
    for (BehaviourList* list : {&m_behaviours, &m_updating, &m_routineOwners}) list->Compact();
    m_compactBehaviours = false;
}

void Engine::AwakenTree(Node& node) {
    // An inactive node shuts off its whole subtree, even children that are active themselves.
    if (!node.ActiveSelf()) return;
    // Indexed, with the size read again on each turn, because Awake may add behaviours and a
    // range-for iterator would not survive that.
    for (size_t i = 0; i < node.Behaviours().size(); ++i) {
        Behaviour& b = *node.Behaviours()[i];
        if (m_behaviours.Contains(b) && !b.m_awoken) {
            b.m_awoken = true;
            b.Awake();
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) AwakenTree(*node.Child(i));
}

void Engine::TrackTree(Node& node) {
    for (const auto& b : node.Behaviours())
        if (!m_behaviours.Contains(*b)) Join(*b);
    for (const auto& c : node.Children()) TrackTree(*c);
}

// Tracks the whole subtree, inactive parts included, before the first Awake runs. ActiveInTree
// covers the ancestors, which AwakenTree does not look at, since it tests ActiveSelf from this
// node downwards.
void Engine::AdoptTree(Node& node) {
    TrackTree(node);
    if (node.ActiveInTree()) AwakenTree(node);
}

void Engine::OnRoutineStarted(Behaviour& b) { m_routineOwners.Add(b); }

// ---- frames ----

void Engine::RunFrame(float dt) {
    ++m_frame;
    m_time += dt;
    UpdateRootCanvases(*m_active);
    UpdateRootCanvases(*m_persistent);
    m_input.BeginFrame(*this);

    // Size() is read on each turn, so behaviours that a Start call adds are started in this same
    // frame. Inactive or disabled ones stay listed and are tried again next frame.
    for (size_t i = 0; i < m_toStart.Size(); ++i) {
        Behaviour* b = m_toStart[i];
        if (!b || !b->IsActiveAndEnabled()) continue;
        m_toStart.Remove(*b);
        b->m_started = true;
        b->Start();
    }
    m_toStart.Compact();

    // The count is fixed up front: behaviours added by an Update wait for the next frame, when
    // they get Start before their first Update.
    for (size_t i = 0, n = m_updating.Size(); i < n; ++i) {
        Behaviour* b = m_updating[i];
        if (!b || !b->m_started || !b->IsActiveAndEnabled()) continue;
        b->Update(dt);
        if (!b->m_hasUpdate) {
            m_updating.Remove(*b);
            m_compactBehaviours = true;
        }
    }
    for (Scene* s : {m_active.get(), m_persistent.get()})
        for (const auto& r : s->Roots())
            if (r->animator && r->ActiveSelf()) r->animator->Tick(dt);

    // First of two routine passes: frame and timed waits here, end-of-frame waits after the
    // drawing.
    RunRoutines(dt, false);
    // canvases made during the frame (a gate over the scene) are laid out before they are drawn
    UpdateRootCanvases(*m_active);
    UpdateRootCanvases(*m_persistent);
    if (m_renderer) m_renderer->DrawFrame(*this);
    RunRoutines(dt, true);
    // Work queued by this work waits for the next frame; both lists keep their room.
    m_endOfFrameRunning.swap(m_endOfFrame);
    for (auto& w : m_endOfFrameRunning) w();
    m_endOfFrameRunning.clear();

    // Destruction precedes the load, so nodes queued this frame are gone before the old scene is
    // torn down.
    ApplyDestroys();
    if (m_compactBehaviours) CompactBehaviours();
    if (m_pendingLoad) {
        // The request is taken out before loading. An Awake or scene-loaded handler may call
        // LoadScene again, and a reset afterwards would wipe that new request.
        const std::string name = std::move(*m_pendingLoad);
        m_pendingLoad.reset();
        LoadSceneNow(name);
    }
}

void Engine::RunRoutines(float dt, bool endOfFrame) {
    // Each pass has its own number. A routine stamped with the current number, because it started
    // or resumed during this pass, is skipped until a later one.
    const uint64_t step = ++m_routineStep;
    for (size_t i = 0; i < m_routineOwners.Size(); ++i) {
        Behaviour* b = m_routineOwners[i];
        if (!b || !b->GetNode().ActiveInTree()) continue;
        for (size_t k = 0; k < b->m_routines.size(); ++k) {
            // Holding a shared_ptr keeps the state alive when the resumed routine leads to Forget,
            // which clears m_routines.
            std::shared_ptr<RoutineState> s = b->m_routines[k].state;
            if (s->done || s->stamp >= step) continue;
            bool due = false;
            switch (s->wait) {
                case WaitKind::EndOfFrame: due = endOfFrame; break;
                case WaitKind::Frame: due = !endOfFrame; break;
                case WaitKind::Seconds:
                    // Time is counted in the first pass alone, otherwise dt would be taken off
                    // twice a frame. A wait of 0.05 with dt 0.02 goes 0.03, 0.01, -0.01 and
                    // resumes on the third frame.
                    if (!endOfFrame) {
                        s->secondsLeft -= dt;
                        due = s->secondsLeft <= 0.0f;
                    }
                    break;
                case WaitKind::None: break;
            }
            if (!due) continue;
            // Cleared before resuming, so the routine can set its next wait. One that leaves it at
            // None is not due in later passes.
            s->wait = WaitKind::None;
            s->resume.resume();
            s->stamp = m_routineStep;
            // The routine may have destroyed its owner.
            if (m_routineOwners[i] != b) break;
        }
        // Finished routines are erased after the inner loop, since erasing inside it would shift
        // the entries k still has to visit.
        if (m_routineOwners[i] == b)
            std::erase_if(b->m_routines, [](const Behaviour::Running& r) { return r.state->done; });
    }
}

void Engine::ApplyDestroys() {
    // OnDestroy handlers may queue further destroys. Those land in the emptied member lists, and
    // the loop repeats until both stay empty.
    while (!m_destroyBehaviours.empty() || !m_destroyNodes.empty()) {
        auto behaviours = std::move(m_destroyBehaviours);
        m_destroyBehaviours.clear();
        for (const Ref<Behaviour>& ref : behaviours) {
            Behaviour* b = ref.Get();
            // A target queued twice, or freed along with an earlier one, reads as null here and is
            // skipped.
            if (!b) continue;
            // Must come before the erase below, which frees the behaviour: the engine's lists
            // would otherwise keep a pointer to it.
            Untrack(*b);
            auto& list = b->GetNode().m_behaviours;
            std::erase_if(list, [b](const auto& p) { return p.get() == b; });
        }
        auto nodes = std::move(m_destroyNodes);
        m_destroyNodes.clear();
        for (const Ref<Node>& ref : nodes) {
            Node* n = ref.Get();
            if (!n) continue;
            CallOnDestroy(*n, *this);
            // Asked again because a handler in CallOnDestroy may already have freed the node.
            if (ref.Get()) n->Detach();  // freed here
        }
    }
}

void Engine::SetPaused(bool paused) {
    // Behaviours that have not woken are passed over, so OnApplicationPause does not arrive before
    // Awake.
    for (size_t i = 0; i < m_behaviours.Size(); ++i)
        if (Behaviour* b = m_behaviours[i]; b && b->m_awoken) b->OnApplicationPause(paused);
}

void Engine::SetScreenSize(Vec2 size) {
    m_options.screenSize = size;
    UpdateRootCanvases(*m_active);
    UpdateRootCanvases(*m_persistent);
}

// A root with a screen scaler is the screen canvas: scaled by the scaler's factor,
// sized to the screen in canvas units, centred on the screen.
void Engine::UpdateRootCanvases(Scene& scene) {
    const Vec2 screen = m_options.screenSize;
    for (const auto& r : scene.Roots()) {
        if (!r->scaler) continue;
        // For a 540 x 960 screen and a factor of 0.5, the canvas becomes 1080 x 1920 units at
        // scale 0.5, positioned at (270, 480).
        const float f = r->scaler->Factor(screen);
        Rect& rect = r->GetRect();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetLocalScale({f, f, 1});
        rect.SetSizeDelta(screen / f);
        rect.SetAnchoredPosition(screen * 0.5f);
        rect.SetLocalEulerAngles({});
    }
}

// ---- scenes ----

bool Engine::LoadScene(std::string_view name) {
    if (m_library->BuildIndexOf(name) < 0 && !std::filesystem::exists(m_library->SceneFile(name))) {
        Log::Error("scene \"" + std::string(name) + "\" is not in the build list");
        return false;
    }
    // True means queued, not loaded. A second request in the same frame replaces the first.
    m_pendingLoad.emplace(name);
    return true;
}

bool Engine::LoadScene(int buildIndex) {
    const auto& list = m_library->BuildList();
    if (buildIndex < 0 || size_t(buildIndex) >= list.size()) {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(list[size_t(buildIndex)]);
}

// A given file wins over the name. It keeps a build index only if it is the very file the build
// list means; one with the same stem in another folder gets -1.
std::unique_ptr<Scene> Engine::BuildScene(std::string_view name, const std::filesystem::path* file) {
    if (file) {
        int index = m_library->BuildIndexOf(file->stem().string());
        if (index >= 0 && std::filesystem::weakly_canonical(m_library->SceneFile(file->stem().string())) !=
                              std::filesystem::weakly_canonical(*file))
            index = -1;
        return m_library->Build(*file, index);
    }
    return m_library->Build(m_library->SceneFile(name), m_library->BuildIndexOf(name));
}

bool Engine::LoadSceneNow(std::string_view name) {
    auto scene = BuildScene(name, nullptr);
    // A scene that fails to build leaves the active one running untouched.
    if (!scene) return false;
    ReplaceScene(std::move(scene));
    return true;
}

bool Engine::LoadSceneFileNow(const std::filesystem::path& file) {
    auto scene = BuildScene({}, &file);
    if (!scene) return false;
    ReplaceScene(std::move(scene));
    return true;
}

void Engine::ReplaceScene(std::unique_ptr<Scene> scene) {
    // The old scene is still the active one during these calls; the assignment below frees it.
    for (const auto& r : m_active->Roots()) CallOnDestroy(*r, *this);
    m_active = std::move(scene);
    m_active->m_live = true;
    // Canvases are sized before adoption, so Awake handlers already see the final layout of the
    // screen.
    UpdateRootCanvases(*m_active);
    // A waking behaviour may move its root away (KeepAcrossLoads), so walk a copy
    // of the root list: the root behind it would otherwise be skipped.
    std::vector<Node*> roots;
    roots.reserve(m_active->Roots().size());
    for (const auto& r : m_active->Roots()) roots.push_back(r.get());
    for (Node* r : roots) AdoptTree(*r);
    const int index = m_active->BuildIndex();
    // A copy, because handlers may register or remove entries while being called. One removed
    // during the walk is still called this time.
    auto handlers = m_sceneLoaded;
    for (auto& [owner, handler] : handlers) handler(*m_active, index);
}

// The owner serves as a key for removal. The handler stays registered until RemoveSceneLoaded, so
// whatever it captures must live that long.
void Engine::OnSceneLoaded(const Object* owner, SceneLoadedHandler handler) {
    m_sceneLoaded.emplace_back(owner, std::move(handler));
}

void Engine::RemoveSceneLoaded(const Object* owner) {
    std::erase_if(m_sceneLoaded, [owner](const auto& e) { return e.first == owner; });
}

// ---- nodes ----

void Engine::KeepAcrossLoads(Node& root) {
    if (&root.GetScene() == m_persistent.get()) return;
    if (root.Parent()) {
        Log::Warning("only root nodes can be kept across loads: " + root.Path());
        return;
    }
    // The local pointer owns the subtree between leaving one scene and joining the other; dropping
    // it would free the nodes.
    std::unique_ptr<Node> self = root.Detach();
    root.SetScene(*m_persistent);
    root.Attach(std::move(self), nullptr, SIZE_MAX);
}

void Engine::Destroy(Node& node) {
    m_destroyNodes.emplace_back(&node);
}

void Engine::Destroy(Behaviour& behaviour) { m_destroyBehaviours.emplace_back(&behaviour); }

Node* Engine::Instantiate(const Node& original, Node* parent) {
    Scene& target = parent ? parent->GetScene() : *m_active;
    auto count = [](auto& self, const Node& node) -> size_t {
        size_t n = 1;
        for (const auto& c : node.Children()) n += self(self, *c);
        return n;
    };
    // Checked before anything is built, so a refusal leaves the scene as it was. Reaching exactly
    // kMaxNodes is allowed.
    if (target.NodeCount() + count(count, original) > Scene::kMaxNodes) {
        Log::Error("a copy of " + original.Path() + " is refused: the scene would hold more than " +
                   std::to_string(Scene::kMaxNodes) + " nodes");
        return nullptr;
    }
    // Built in a dormant scene first, so that no behaviour wakes before every
    // field (and every reference into the copy) is in place.
    Scene staging("staging", -1, false);
    CloneMap map;
    std::vector<std::pair<const Behaviour*, Behaviour*>> behaviours;
    auto copyTree = [&](auto& self, const Node& from, Node& to) -> void {
        to.m_active = from.m_active;
        to.m_rect = from.m_rect;
        to.image = from.image;
        to.text = from.text;
        to.alphaGroup = from.alphaGroup;
        to.rectMask = from.rectMask;
        to.shapeMask = from.shapeMask;
        to.scaler = from.scaler;
        to.animator = from.animator;
        // The copy gets a fresh relay; the contents of the original's are not carried over.
        if (from.relay) to.relay.emplace();
        for (const auto& b : from.Behaviours()) {
            const BehaviourType* type = BehaviourRegistry::Get().Find(typeid(*b));
            if (!type) {
                Log::Error("cannot copy a behaviour of an unregistered type on " + from.Path());
                continue;
            }
            Behaviour& made = to.AddBehaviour(type->create());
            made.m_enabled = b->m_enabled;
            map.Add(b.get(), &made);
            behaviours.emplace_back(b.get(), &made);
        }
        for (const auto& c : from.Children()) self(self, *c, to.CreateChild(c->Name()));
    };
    Node& clone = staging.CreateRoot(original.Name());
    copyTree(copyTree, original, clone);
    CollectForClone(original, clone, map);
    // Fields are copied in a second pass, once the map knows every node and copied behaviour. A
    // field on the first child that refers to the second child could not be resolved earlier.
    for (auto [from, to] : behaviours) BehaviourRegistry::Get().Find(typeid(*from))->copy(*to, *from, map);

    std::unique_ptr<Node> self = clone.Detach();
    clone.SetScene(target);
    clone.Attach(std::move(self), parent, SIZE_MAX);
    // In a dormant target the copy is neither tracked nor awoken here.
    if (target.IsLive()) AdoptTree(clone);
    return &clone;
}

}  // namespace Platform
