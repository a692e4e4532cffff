/*
 * Keeps an application's files below one root folder and reaches them by relative names, which
 * Path turns into full ones. WriteBytes fills a temporary file beside the target and renames it
 * over the target, so a reader finds either the old content or the new, not a half of it.
 * RemoveStaleTemporaries clears temporaries left by writes that did not finish; it knows them by
 * the name pattern WriteBytes gives, so the two must change together. SetAside moves a file to a
 * numbered ".bad-" name.
 */
#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/storage/Files.h"
#include "platform/storage/RenameNoReplace.h"
#include "platform/storage/SyncFolder.h"
#include "platform/support/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {
// A write may take fewer bytes than asked, so the rest is sent in further rounds. On failure errno
// is left for the caller to report.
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

// ".<name>.<pid>-<count>.tmp", as WriteBytes names its temporaries.
bool IsWriteTemporary(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 8 || name[0] != '.' || !name.ends_with(kEnd)) return false;
    name.remove_suffix(kEnd.size());
    // For ".save.json.412-7.tmp" the last dot left after cutting the ending gives the stamp
    // "412-7", digits on both sides of the dash. ".412-7.tmp" has no name before its stamp and is
    // refused.
    const size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return false;
    const std::string_view stamp = name.substr(dot + 1);
    const size_t dash = stamp.find('-');
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(stamp.substr(0, dash)) && digits(stamp.substr(dash + 1));
}
}  // namespace

Storage::Storage(fs::path root) : m_root(std::move(root)) {
    std::error_code ec;
    // An absolute root keeps pointing at the same folder when the working directory changes later.
    if (fs::path absolute = fs::absolute(m_root, ec); !ec) m_root = absolute.lexically_normal();
    fs::create_directories(m_root, ec);
    if (ec) Log::Error("storage folder " + m_root.string() + " cannot be created: " + ec.message());
}

fs::path Storage::DefaultRoot(std::string_view app) {
    // A variable that is set but empty counts as not set.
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
    // Each write has a temporary name of its own, so that two writers (two games,
    // or two threads) never write through one file.
    static std::atomic<uint64_t> s_writes{0};
    const fs::path target = Path(relative);
    std::error_code ec;
    // The result is not looked at: without the folder the open step fails, and that is reported.
    // The temporary lies in the target's folder because a rename cannot cross file systems.
    fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.parent_path() / ("." + target.filename().string() + "." +
                                                  std::to_string(::getpid()) + "-" + std::to_string(++s_writes) +
                                                  ".tmp");
    int err = 0;
    const char* failed = nullptr;
    // Runs one step unless an earlier one failed; a failure keeps its errno.
    const auto step = [&](WriteStep which, const char* name, auto&& op) {
        if (failed) return false;
        errno = 0;
        // The hook can make a step fail without running it, by returning the errno to report.
        const int injected = m_faultHook ? m_faultHook(which) : 0;
        if (injected == 0 && op()) return true;
        err = injected ? injected : (errno ? errno : EIO);
        failed = name;
        return false;
    };
    int fd = -1;
    step(WriteStep::Open, "open", [&] {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return fd >= 0;
    });
    step(WriteStep::Write, "write", [&] { return WriteAll(fd, static_cast<const char*>(data), size); });
    // The data must be on the device before the rename, or a crash could leave the target's name
    // on incomplete content.
    if (m_durable) step(WriteStep::Flush, "flush", [&] { return ::fsync(fd) == 0; });
    // An opened file is closed even after a failed step. An error from close counts as a failed
    // write, unless an earlier failure is already kept.
    if (fd >= 0 && ::close(fd) != 0 && !failed) {
        err = errno;
        failed = "write";
    }
    step(WriteStep::Rename, "rename", [&] { return ::rename(temp.c_str(), target.c_str()) == 0; });
    if (failed) {
        // Without a descriptor this call created no file, so there is nothing of its own to
        // remove.
        if (fd >= 0) ::unlink(temp.c_str());
        Log::Error("cannot write " + target.string() + " (" + failed + "): " + std::strerror(err));
        return false;
    }
    // The rename is durable once the folder is on the device.
    if (m_durable)
        step(WriteStep::SyncFolder, "folder sync", [&] { return SyncFolder(target.parent_path()); });
    // At this point the target already has the new content; false means only that the rename may
    // not outlast a crash.
    if (failed) {
        Log::Error("cannot write " + target.string() + " (" + failed + "): " + std::strerror(err));
        return false;
    }
    return true;
}

bool Storage::Exists(std::string_view relative) const {
    std::error_code ec;
    return fs::exists(Path(relative), ec);
}

// Also false when there was nothing to delete.
bool Storage::Delete(std::string_view relative) const {
    std::error_code ec;
    return fs::remove(Path(relative), ec);
}

bool Storage::CreateFolder(std::string_view relative) const {
    std::error_code ec;
    fs::create_directories(Path(relative), ec);
    return !ec;
}

std::vector<std::string> Storage::ListFolder(std::string_view relative) const {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list. Subfolders are listed too, in no set
    // order.
    for (const auto& entry : fs::directory_iterator(Path(relative), ec))
        names.push_back(entry.path().filename().string());
    return names;
}

void Storage::RemoveStaleTemporaries() const {
    std::error_code ec;
    int removed = 0;
    for (auto it = fs::recursive_directory_iterator(m_root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Entries of the root have depth 0, so the root and its direct subfolders are searched and
        // nothing deeper. A match is removed whatever process number it carries, so this belongs
        // where no write is under way.
        if (it.depth() >= 1) it.disable_recursion_pending();
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsWriteTemporary(it->path().filename().string()) &&
            fs::remove(it->path(), typeError))
            ++removed;
    }
    if (removed) Log::Info("removed " + std::to_string(removed) + " unfinished writes from " + m_root.string());
}

std::string Storage::SetAside(std::string_view relative) const {
    const fs::path file = Path(relative);
    const std::string prefix = file.filename().string() + ".bad-";
    uint64_t highest = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        uint64_t n = 0;
        const char* begin = name.data() + prefix.size();
        const auto r = std::from_chars(begin, name.data() + name.size(), n);
        // The number must reach to the end of the name: "save.bad-3x" is ignored, as is a number
        // too large for 64 bits. With ".bad-2" and ".bad-7" present, the first name tried is
        // ".bad-8".
        if (r.ec == std::errc() && r.ptr == name.data() + name.size()) highest = std::max(highest, n);
    }
    // A name taken meanwhile is never replaced: the next one is tried, and
    // after the largest number counting starts again from 1.
    int error = EEXIST;
    uint64_t n = highest;
    // Only a taken name leads to another try; any other error ends the loop and is logged. The
    // returned name is relative, like the one passed in, and is empty on failure.
    for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
        n = n == std::numeric_limits<uint64_t>::max() ? 1 : n + 1;
        std::string name = std::string(relative) + ".bad-" + std::to_string(n);
        error = RenameNoReplace(file, Path(name));
        if (error == 0) return name;
    }
    Log::Error("cannot set aside " + file.string() + ": " + std::strerror(error));
    return {};
}

}  // namespace Platform
