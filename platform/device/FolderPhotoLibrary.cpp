/*
 * Works out which pictures folder a desktop user has, and writes checked PNG files into it from a
 * worker thread. A save is checked and decoded on the calling thread; the decoded bytes then move
 * into a job that writes them through the storage object. A result of true therefore means that
 * the picture was accepted, not that it is on the disk yet.
 */
#include "platform/device/FolderPhotoLibrary.h"

#include <cstdlib>

#include "platform/storage/Files.h"
#include "platform/support/Log.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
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
        // A match counts only at the start of a line, so a commented-out "#XDG_PICTURES_DIR=" is
        // passed over.
        if (at > 0 && text[at - 1] != '\n') continue;
        const size_t start = at + key.size(), end = text.find('"', start);
        if (end == std::string::npos) return "";
        std::string value = text.substr(start, end - start);
        // With the home /home/a, "$HOME/Pictures" loses its first five characters and becomes
        // /home/a/Pictures.
        if (value.starts_with("$HOME")) value = home.string() + value.substr(5);
        return fs::path(value).is_absolute() ? value : "";
    }
    return "";
}

}  // namespace

FolderPhotoLibrary::FolderPhotoLibrary(fs::path folder) : m_folder(std::move(folder)) {}

// Queued jobs hold `this` and write through m_storage, so they must finish before the members are
// destroyed.
FolderPhotoLibrary::~FolderPhotoLibrary() { m_worker.WaitIdle(); }

bool FolderPhotoLibrary::SaveScreenshot(std::string_view base64Png, const std::string& fileName) {
    m_worker.DeliverCompleted();
    auto bytes = CheckedPicture(base64Png, fileName);
    if (!bytes) return false;
    // The folder is made with the first picture kept, not when the game starts.
    if (!m_storage) m_storage.emplace(m_folder);
    Log::Info("saving a picture to " + m_storage->Path(fileName).string());
    m_worker.Post([this, fileName, png = std::move(*bytes)]() -> WorkerThread::Completion {
        // a failed write is an error line of its own
        m_storage->WriteBytes(fileName, png.data(), png.size());
        return [] {};
    });
    return true;
}

fs::path FolderPhotoLibrary::DefaultFolder(std::string_view app) {
    const fs::path home = Env("HOME").empty() ? fs::temp_directory_path() : fs::path(Env("HOME"));
    fs::path pictures = Env("XDG_PICTURES_DIR");
    if (!pictures.is_absolute()) pictures = PicturesFromUserDirs(home);
    if (pictures.empty()) pictures = home / "Pictures";
    return pictures / app;
}

}  // namespace Platform
