/*
 * Saves Base64 PNG pictures into a folder through a worker. SaveScreenshot checks the permission,
 * the name and the picture in that order on the calling thread, then queues the decoded bytes, so
 * true means queued and not yet written. DefaultFolder works out a target from the environment and
 * the user's folder settings.
 */
#include "platform/device/PhotoLibrary.h"

#include <cstdlib>

#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Storage.h"
#include "platform/WorkerThread.h"
#include "platform/device/PermissionService.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {
PhotoLibrary* s_current = nullptr;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // A std::string cannot be built from null, so an unset variable reads the same as an empty
    // one.
    return v ? v : "";
}

// XDG_PICTURES_DIR from the user's folder settings: a line such as
//   XDG_PICTURES_DIR="$HOME/Pictures"
std::string PicturesFromUserDirs(const fs::path& home) {
    const std::string config = Env("XDG_CONFIG_HOME");
    const fs::path file = (config.empty() ? home / ".config" : fs::path(config)) / "user-dirs.dirs";
    const std::string text = ReadFileText(file).value_or("");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (size_t at = 0; (at = text.find(key, at)) != std::string::npos; at += key.size()) {
        // Only a match at the start of a line counts, which skips a commented-out setting such as
        // #XDG_PICTURES_DIR="...".
        if (at > 0 && text[at - 1] != '\n') continue;
        const size_t start = at + key.size(), end = text.find('"', start);
        if (end == std::string::npos) return "";
        std::string value = text.substr(start, end - start);
        // Five is the length of "$HOME": with the home /home/a, "$HOME/Pictures" becomes
        // "/home/a/Pictures".
        if (value.starts_with("$HOME")) value = home.string() + value.substr(5);
        // The first matching line decides; a relative path gives an empty result, and
        // DefaultFolder then uses its own default.
        return fs::path(value).is_absolute() ? value : "";
    }
    return "";
}

class NoLibrary final : public PhotoLibrary {
public:
    bool SaveScreenshot(std::string_view, const std::string& fileName) override {
        Log::Warning("no photo library in this run: " + fileName + " is not kept");
        return false;
    }
};

class FolderLibrary final : public PhotoLibrary {
public:
    explicit FolderLibrary(fs::path folder) : m_storage(std::move(folder)) {}
    // Queued jobs hold this object and write through m_storage, so they must finish before the
    // members go.
    ~FolderLibrary() override { m_worker.WaitIdle(); }

    bool SaveScreenshot(std::string_view base64Png, const std::string& fileName) override {
        // Collects the completions of earlier jobs, which are empty functions; no other method of
        // this class does so.
        m_worker.DeliverCompleted();
        if (!PermissionService::Current().Has(PermissionService::kStorage)) {
            Log::Warning("no storage permission: " + fileName + " is not saved");
            return false;
        }
        if (!IsPlainPngName(fileName)) {
            Log::Error("refused to save a picture as \"" + fileName + "\": not a plain .png file name");
            return false;
        }
        auto bytes = Base64Decode(base64Png);
        if (!bytes || !LooksLikePng(*bytes)) {
            Log::Error("refused to save " + fileName + ": the picture is not a PNG");
            return false;
        }
        Log::Info("saving a picture to " + m_storage.Path(fileName).string());
        // The job owns its data: the name is copied, since the caller's string may be gone when it
        // runs, and the picture is moved to spare a copy.
        m_worker.Post([this, fileName, png = std::move(*bytes)]() -> WorkerThread::Completion {
            // a failed write is an error line of its own
            m_storage.WriteBytes(fileName, png.data(), png.size());
            return [] {};
        });
        return true;
    }

private:
    // Declared before the worker so that it is destroyed after it.
    Storage m_storage;
    WorkerThread m_worker;
};
}  // namespace

PhotoLibrary& PhotoLibrary::Current() {
    static NoLibrary fallback;
    return s_current ? *s_current : fallback;
}

void PhotoLibrary::SetCurrent(PhotoLibrary* library) { s_current = library; }

fs::path PhotoLibrary::DefaultFolder(std::string_view app) {
    const fs::path home = Env("HOME").empty() ? fs::temp_directory_path() : fs::path(Env("HOME"));
    fs::path pictures = Env("XDG_PICTURES_DIR");
    // An unset variable gives an empty path, which is not absolute, so it takes this route just as
    // a relative one does.
    if (!pictures.is_absolute()) pictures = PicturesFromUserDirs(home);
    if (pictures.empty()) pictures = home / "Pictures";
    return pictures / app;
}

bool PhotoLibrary::IsPlainPngName(std::string_view fileName) {
    // The length test refuses a bare ".png"; "." and ".." already fail for lack of the ending.
    if (fileName.size() <= 4 || !fileName.ends_with(".png")) return false;
    // The explicit length of 3 keeps the NUL in the set; without it the view would stop after the
    // backslash.
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool PhotoLibrary::LooksLikePng(const std::vector<uint8_t>& bytes) {
    return PngSize(bytes.data(), bytes.size()).has_value();
}

std::unique_ptr<PhotoLibrary> PhotoLibrary::OpenFolder(fs::path folder) {
    return std::make_unique<FolderLibrary>(std::move(folder));
}

}  // namespace Platform
