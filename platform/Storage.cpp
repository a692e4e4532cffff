/*
 * Reads, writes and manages files below one root folder. Relative names are joined to the root by
 * Path, and WriteText passes through WriteBytes, which fills a temporary file and renames it over
 * the target. Failures come back as return values, and failed writes are also logged.
 */
#include "platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Files.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {
// write() may accept fewer bytes than asked, so the loop advances by what was taken until nothing
// is left. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}

}  // namespace

Storage::Storage(fs::path root) : m_root(std::move(root)) {
    std::error_code ec;
    fs::create_directories(m_root, ec);
    // The object stays usable without its folder; WriteBytes tries to create the parent folders
    // again.
    if (ec) Log::Error("storage folder " + m_root.string() + " cannot be created: " + ec.message());
}

fs::path Storage::DefaultRoot(std::string_view app) {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / app;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / app;
    return fs::temp_directory_path() / app;
}

std::optional<std::string> Storage::ReadText(std::string_view relative) const {
    return ReadFileText(Path(relative));
}

std::optional<std::vector<uint8_t>> Storage::ReadBytes(std::string_view relative) const {
    return ReadFileBytes(Path(relative));
}

bool Storage::WriteText(std::string_view relative, std::string_view text) const {
    return WriteBytes(relative, text.data(), text.size());
}

bool Storage::WriteBytes(std::string_view relative, const void* data, size_t size) const {
    const fs::path target = Path(relative);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // The temporary file sits beside its target, so the rename stays within one folder: "a/b.json"
    // is written as "a/.b.json.tmp".
    const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + target.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, static_cast<const char*>(data), size);
    // The data must reach the device before the rename; otherwise a power loss could leave the new
    // name on incomplete contents.
    if (ok && m_durable) ok = ::fsync(fd) == 0;
    const int err = errno;
    // close runs even after a failed step so the descriptor is not leaked. It can itself report a
    // delayed write error, which also stops the rename.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        Log::Error("cannot write " + target.string() + ": " + std::strerror(err ? err : errno));
        ::unlink(temp.c_str());
    }
    return ok;
}

bool Storage::Exists(std::string_view relative) const {
    std::error_code ec;
    return fs::exists(Path(relative), ec);
}

bool Storage::Delete(std::string_view relative) const {
    std::error_code ec;
    // False means either that nothing was there or that the removal failed.
    return fs::remove(Path(relative), ec);
}

bool Storage::CreateFolder(std::string_view relative) const {
    std::error_code ec;
    fs::create_directories(Path(relative), ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code instead.
    return !ec;
}

std::vector<std::string> Storage::ListFolder(std::string_view relative) const {
    std::vector<std::string> names;
    std::error_code ec;
    // Yields bare names of files and folders alike in no particular order; a folder that cannot be
    // opened gives an empty list.
    for (const auto& entry : fs::directory_iterator(Path(relative), ec))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string Storage::SetAside(std::string_view relative) const {
    for (int n = 1; n < 1000; ++n) {
        std::string name = std::string(relative) + ".bad-" + std::to_string(n);
        // Takes the first free number: if "save.bad-1" exists, "save" becomes "save.bad-2".
        // Numbers stop at 999, and a failed rename ends the search at once.
        if (Exists(name)) continue;
        std::error_code ec;
        fs::rename(Path(relative), Path(name), ec);
        return ec ? std::string() : name;
    }
    return {};
}

}  // namespace Platform
