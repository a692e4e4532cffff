#pragma once
#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/scene/Node.h"

namespace Pavrel::Pretend {
class PtdGameController;
}

namespace Bench {

// An empty pretend scene on the built content ("Canvas" with its game
// controller, "Canvas/Main" filling it), whose canvas matches the reference
// resolution, in a storage folder of its own that goes with it. Objects are
// added under Main before the first frame starts the game controller.
class PretendBenchScene {
public:
    PretendBenchScene(const char* name, int referenceWidth, int referenceHeight);
    ~PretendBenchScene();

    Platform::Engine& Engine() { return *m_engine; }
    Platform::Node& Main() { return *m_main; }
    // The scene's game controller; none before the first frame.
    Pavrel::Pretend::PtdGameController* Game() const;

private:
    std::filesystem::path m_folder;
    std::unique_ptr<Platform::Engine> m_engine;
    Platform::Node* m_main = nullptr;
};

}  // namespace Bench
