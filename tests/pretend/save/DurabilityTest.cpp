#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/storage/Storage.h"
#include "pretend/save/JsonDataSerializer.h"
#include "pretend/save/PtdPersisterData.h"
#include "tests/common/TestEngine.h"

using namespace Pavrel::Pretend;

namespace {
// The state after `n` saves: n scenes, the last one's id naming n, so a file
// read back tells which save it is and whether it is whole.
PtdPersisterData StateAfter(int n) {
    PtdPersisterData data = PtdPersisterData::CreateDefault();
    for (int i = 0; i < n % 40 + 1; ++i) {
        auto scene = std::make_shared<SceneData>("scene-" + std::to_string(n));
        scene->m_saveables.push_back(std::make_shared<SaveObjectData>(std::string(200, 'o')));
        data.m_sceneData.push_back(scene);
    }
    return data;
}

// Saves as a game that saves every frame does, until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int first) {
    Platform::Log::SetEcho(false);
    Platform::Storage storage(folder);
    Pavrel::Serialization::JsonDataSerializer serializer(storage);
    for (int n = first;; ++n) serializer.Save(StateAfter(n), "ptddata.txt");
}
}  // namespace

// A game killed with SIGKILL at any moment of a save leaves "ptddata.txt" whole:
// the previous save or the new one, never a torn mix.
TEST(Durability, AKillDuringASaveLeavesTheOldOrTheNewWholeFile) {
    Testing::TempFolder dir;
    Platform::Storage storage(dir.Path());
    Pavrel::Serialization::JsonDataSerializer serializer(storage);
    ASSERT_TRUE(serializer.Save(StateAfter(0), "ptddata.txt"));
    std::mt19937 random(16);
    int saves = 1;
    for (int kill = 0; kill < 60; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(dir.Path(), saves);
        ::usleep(useconds_t(std::uniform_int_distribution<int>(200, 6000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto loaded = serializer.Load<PtdPersisterData>("ptddata.txt");
        ASSERT_TRUE(loaded) << "torn file after kill " << kill;
        ASSERT_FALSE(loaded->m_sceneData.empty());
        const std::string& id = loaded->m_sceneData.back()->m_sceneId;
        const int n = std::stoi(id.substr(6));
        EXPECT_EQ(int(loaded->m_sceneData.size()), n % 40 + 1) << "kill " << kill;
        for (const auto& scene : loaded->m_sceneData) EXPECT_EQ(scene->m_sceneId, id);
        saves = n + 1;
    }
    // temporaries of killed writers may stay; they are never read
    EXPECT_TRUE(storage.Exists("ptddata.txt"));
}
