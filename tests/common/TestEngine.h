#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/support/Log.h"

namespace Testing {

// A fresh storage folder that is removed with the fixture.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Marks the privacy policy accepted in `storage`, as a grown-up did on an
// earlier start, so the first-start screen does not cover a scripted scene.
void AcceptPrivacyPolicy(const std::filesystem::path& storage);

// An engine over the built content folder (or tests/data) with its own storage
// folder and a clean log.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Builds the engine; call again to start a second "run" on the same storage.
    Platform::Engine& StartEngine(std::filesystem::path content = PAVREL_CONTENT_DIR,
                                  std::string language = Platform::TextCatalog::kBase);
    void StopEngine() { m_engine.reset(); }
    void RunFrames(int n, float dt = 1.0f / 60.0f);
    bool LogHas(Platform::LogLevel level, std::string_view fragment) const {
        return Platform::Log::Contains(level, fragment);
    }
    static std::filesystem::path TestData(std::string_view relative) {
        return std::filesystem::path(PAVREL_TEST_DATA) / relative;
    }

    TempFolder m_storage;
    std::unique_ptr<Platform::Engine> m_engine;
};

}  // namespace Testing
