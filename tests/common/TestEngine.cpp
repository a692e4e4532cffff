/*
 * Gives tests temporary folders and an engine that stores its data in one. StartEngine replaces
 * the engine but keeps m_storage, so a second run finds what the first one saved.
 */
#include "tests/common/TestEngine.h"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

namespace Testing {

TempFolder::TempFolder() {
    // The process id separates test programs running side by side, the counter the folders within
    // one of them.
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("pavrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form does not throw on a failed removal, which in a destructor would end the
    // program.
    std::filesystem::remove_all(m_path, ec);
}

void AcceptPrivacyPolicy(const std::filesystem::path& storage) {
    std::filesystem::create_directories(storage);
    std::ofstream(storage / "privacypolicy.txt") << R"({"m_firstStart":false})";
}

void EngineTest::SetUp() {
    Platform::Log::SetEcho(false);
    Platform::Log::Clear();
}

void EngineTest::TearDown() { m_engine.reset(); }

Platform::Engine& EngineTest::StartEngine(std::filesystem::path content, std::string language) {
    // The old engine is gone before the new one is built, so two never exist at once.
    m_engine.reset();
    Platform::EngineOptions options;
    options.contentDir = std::move(content);
    options.language = std::move(language);
    options.storageDir = m_storage.Path();
    m_engine = std::make_unique<Platform::Engine>(options);
    return *m_engine;
}

void EngineTest::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) m_engine->RunFrame(dt);
}

}  // namespace Testing
