#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "platform/scene/SceneLibrary.h"
#include "tests/app/DrawnGame.h"

// Random taps, drags and key presses on every scene of the build list: the game
// neither crashes nor grows (under the sanitizers, nor reports anything).
namespace {
// frames of each of the two passes over a scene
constexpr int kFrames = 1500;
// bytes the resident set may grow in the second pass
constexpr long kAllowedGrowth = 8L << 20;

std::vector<std::string> BuildList() {
    std::ifstream in(std::filesystem::path(PAVREL_CONTENT_DIR) / "scenes" / "build.json");
    const auto j = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> scenes;
    if (j.is_object() && j.contains("scenes") && j["scenes"].is_array())
        for (const auto& s : j["scenes"])
            if (s.is_string()) scenes.push_back(s.get<std::string>());
    return scenes;
}

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The quarantine of the address sanitizer holds freed memory: size says nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif
#else
constexpr bool kMeasuresMemory = true;
#endif

// Plays into an offscreen window, so that every frame is drawn as a player sees it.
class Monkey : public Testing::DrawnGame, public ::testing::WithParamInterface<std::string> {
protected:
    // kFrames of random taps, drags and key presses from `seed`.
    void Play(uint64_t seed) {
        std::mt19937 random(seed);
        const Platform::Vec2 screen = m_engine->ScreenSize();
        std::uniform_real_distribution<float> x(-20.0f, screen.x + 20.0f), y(-20.0f, screen.y + 20.0f);
        std::uniform_int_distribution<int> dice(0, 99);
        static constexpr Platform::Key kKeys[] = {Platform::Key::Escape, Platform::Key::Back, Platform::Key::Space};
        bool down[2] = {false, false};
        for (int frame = 0; frame < kFrames; ++frame) {
            Platform::Input& input = m_engine->GetInput();
            for (int pointer = 0; pointer < 2; ++pointer) {
                const int roll = dice(random);
                using Type = Platform::RawPointer::Type;
                if (!down[pointer] && roll < 8) {
                    input.PushPointer({Type::Down, pointer, {x(random), y(random)}});
                    down[pointer] = true;
                } else if (down[pointer] && roll < 60) {
                    input.PushPointer({Type::Move, pointer, {x(random), y(random)}});
                } else if (down[pointer] && roll < 75) {
                    input.PushPointer({Type::Up, pointer, {x(random), y(random)}});
                    down[pointer] = false;
                }
            }
            // keys are rare: escape and back leave the scene
            if (dice(random) == 0) input.PushKey(kKeys[dice(random) % 3]);
            m_engine->RunFrame(1.0f / 60.0f);
            // frames are read back as shown ones would be: never read, the
            // driver queues them without end
            if (frame % 8 == 7) m_window->ReadFrame(m_pixels);
        }
        for (int pointer = 0; pointer < 2; ++pointer)
            if (down[pointer]) m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Up, pointer, {0, 0}});
        m_engine->RunFrame(1.0f / 60.0f);
    }

    Platform::FramePixels m_pixels;
};
}  // namespace

TEST_P(Monkey, PlaysOnWithoutCrashingOrGrowing) {
    // The same play twice from a fresh load: what the first pass fills once
    // (caches, pools, pictures) is there for the second, which must not grow.
    long resident[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(m_engine->LoadSceneNow(GetParam()));
        Play(std::hash<std::string>{}(GetParam()));
        resident[pass] = ResidentBytes();
    }
    if (kMeasuresMemory) {
        EXPECT_LT(resident[1] - resident[0], kAllowedGrowth);
    }
}

INSTANTIATE_TEST_SUITE_P(BuildList, Monkey, ::testing::ValuesIn(BuildList()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Monkey);
