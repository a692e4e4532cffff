/*
 * Writes a small scene as JSON into a folder of its own, starts an engine on the built content and
 * loads that scene. The behaviours are registered before the load, because the text names them by
 * type. The engine holds the scene and the folder holds the engine's storage, so teardown runs in
 * the opposite order to construction.
 */
#include "bench/common/PretendBenchScene.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "audio/Registration.h"
#include "core/Registration.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"
#include "pretend/PtdGameController.h"
#include "pretend/Registration.h"
#include "tween/Registration.h"

namespace Bench {

PretendBenchScene::PretendBenchScene(const char* name, int referenceWidth, int referenceHeight) {
    Platform::Log::SetEcho(false);
    Pavrel::Core::RegisterBehaviours();
    Pavrel::Tween::RegisterBehaviours();
    Pavrel::Audio::RegisterBehaviours();
    Pavrel::Pretend::RegisterBehaviours();
    // The process id keeps runs side by side apart: name "drag" in process 4242 gives
    // "pavrel-bench-drag-4242".
    m_folder = std::filesystem::temp_directory_path() /
               ("pavrel-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    const std::filesystem::path scene = m_folder / "bench.json";
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the load reads it.
    std::ofstream(scene) << R"({ "scene": "bench", "include": ["engine_root"], "nodes": [
      { "name": "Canvas", "scaler": { "referenceResolution": [)"
                         << referenceWidth << ", " << referenceHeight << R"(] },
        "behaviours": [ { "type": "SceneStarter", "m_sceneControllerObjs": ["Canvas/Game"] } ],
        "children": [
          { "name": "Game", "behaviours": [ { "type": "PtdGameController", "m_screenId": "bench",
              "m_mainScreen": "Canvas/Main", "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main" } ] },
          { "name": "Main", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } } ] } ] })";
    Platform::EngineOptions options;
    options.contentDir = PAVREL_CONTENT_DIR;
    options.storageDir = m_folder / "storage";
    m_engine = std::make_unique<Platform::Engine>(options);
    if (!m_engine->LoadSceneFileNow(scene)) std::abort();
    m_main = m_engine->ActiveScene().Find("Canvas/Main");
}

PretendBenchScene::~PretendBenchScene() {
    // Left to the member destructors, the engine would outlive the folder that its storage lies
    // in.
    m_engine.reset();
    std::filesystem::remove_all(m_folder);
}

Pavrel::Pretend::PtdGameController* PretendBenchScene::Game() const {
    return m_engine->ActiveScene().Find("Canvas/Game")->GetBehaviour<Pavrel::Pretend::PtdGameController>();
}

}  // namespace Bench
