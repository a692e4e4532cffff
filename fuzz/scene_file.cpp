// Scene files with templates: the input is a scene file, optionally followed by
// "\n----\n" and a template file the scene can use as "fuzz". The scene is loaded
// into a fresh engine over the game's content and played for a few frames.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "app/Registration.h"
#include "platform/Engine.h"
#include "platform/support/Log.h"

namespace fs = std::filesystem;

namespace {
// A content folder of this process: the game's own, with the fuzzed files beside it.
const fs::path& Content() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("pavrel-fuzz-scene-" + std::to_string(::getpid()));
        const fs::path real = PAVREL_CONTENT_DIR;
        fs::create_directories(d / "templates");
        fs::create_directories(d / "scenes");
        fs::create_directories(d / "storage");
        for (const char* shared : {"sprites", "sounds"})
            if (fs::exists(real / shared) && !fs::exists(d / shared)) fs::create_directory_symlink(real / shared, d / shared);
        for (const auto& t : fs::directory_iterator(real / "templates"))
            fs::copy_file(t.path(), d / "templates" / t.path().filename(), fs::copy_options::overwrite_existing);
        fs::copy_file(real / "scenes" / "build.json", d / "scenes" / "build.json", fs::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (App::RegisterAllBehaviours(), Platform::Log::SetEcho(false), true);
    (void)registered;
    Platform::Log::Clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n----\n");
    const fs::path scene = Content() / "scenes" / "fuzzed.json";
    std::ofstream(scene, std::ios::binary | std::ios::trunc) << input.substr(0, split);
    std::ofstream templ(Content() / "templates" / "fuzz.json", std::ios::binary | std::ios::trunc);
    if (split != std::string_view::npos) templ << input.substr(split + 6);
    templ.close();

    Platform::EngineOptions options;
    options.contentDir = Content();
    options.storageDir = Content() / "storage";
    Platform::Engine engine(options);
    if (engine.LoadSceneFileNow(scene))
        for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);
    return 0;
}
