#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameArea.h"
#include "app/GameLoop.h"
#include "app/Language.h"
#include "app/Options.h"
#include "app/PlatformServices.h"
#include "app/ProcessEnd.h"
#include "app/Registration.h"
#include "app/TreeDump.h"
#include "platform/Engine.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/storage/StorageLock.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"

namespace {
// The content beside the binary: an installed game's (games/../share/sweet-treats/content)
// or the build tree's (app/../content); else the build's own.
std::filesystem::path ContentDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto prefix = exe.parent_path().parent_path();
        for (const auto& beside : {prefix / "share" / "sweet-treats" / "content", prefix / "content"})
            if (std::filesystem::exists(beside / "scenes" / "build.json", ec)) return beside;
    }
    return PAVREL_CONTENT_DIR;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "sweet-treats: %s\n", message.c_str());
    return 2;
}

// The game from its first scene to its last saved file.
int Play(const App::Options& options, const std::string& language, const Platform::StorageLock& lock,
         const std::filesystem::path& storage, App::ProcessEnd& end) {
    Platform::EngineOptions eo;
    eo.contentDir = ContentDir();
    eo.language = language;
    eo.storageDir = storage;
    eo.screenSize = App::GameAreaSize(options.size);
    auto kept = std::make_unique<Platform::Engine>(eo);
    Platform::Engine& engine = *kept;
    // Web requests (the cross-promotion feed) for the whole run, before the first
    // scene starts the systems that make them.
    auto http = App::OpenHttp(engine);
    if (lock.Held()) engine.GetStorage().RemoveStaleTemporaries();

    const auto loadFirstScene = [&] {
        if (!options.sceneFile.empty()) return engine.LoadSceneFileNow(options.sceneFile);
        if (!options.scene.empty()) return engine.LoadSceneNow(options.scene);
        return !engine.Library().BuildList().empty() && engine.LoadSceneNow(engine.Library().BuildList().front());
    };
    const int code = App::RunGame(engine, options, loadFirstScene, end);
    // A transfer still under way (a name lookup cannot be cut short) goes with
    // the process: its answer has nowhere to go now. So do the scenes, whose
    // behaviours write nothing as they go: taking them apart node by node would
    // only keep the player waiting.
    end.Keep(std::move(http));
    end.Keep(std::move(kept));
    if (code == App::kFirstSceneFailed) return Fail("the first scene could not be loaded");

    if (!options.dump.empty()) {
        std::ofstream out(options.dump, std::ios::binary);
        out << App::DumpTree(engine) << '\n';
        if (!out) return Fail("cannot write " + options.dump.string());
    }
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "sweet-treats: %s\n%s\n", error.c_str(), App::kUsage);
        return 2;
    }
    const auto language = App::ChooseLanguage(options->lang, App::DesktopLocale(),
                                              Platform::TextCatalog::Languages(ContentDir()), error);
    if (!language) return Fail(error);
    App::RegisterAllBehaviours();
    Platform::Random::Seed(options->seed);

    const std::filesystem::path storage =
        options->storage.empty() ? Platform::Storage::DefaultRoot("sweet-treats") : options->storage;
    // A second game on one folder would save over the first one's state: it stops
    // here rather than run on without saving what the child makes.
    std::string lockError;
    const auto lock = Platform::StorageLock::Take(storage, lockError);
    if (!lock) return Fail(lockError);
    // What it keeps outlives the engine, whose systems finish their writes before Play returns.
    App::ProcessEnd end;
    end.Exit(Play(*options, *language, *lock, storage, end));
}
