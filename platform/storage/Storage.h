// The storage room: files, whole-file atomic writes, the storage folder and its lock.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The steps of an atomic write, in order.
enum class WriteStep { Open, Write, Flush, Rename, SyncFolder };

// The app's storage folder. Paths are relative to it; every write replaces the
// whole file atomically (a temporary file of its own, flush, rename, folder sync),
// so a crash or a full disk leaves the previous file intact.
class Storage {
public:
    // A relative root is taken from the folder the process runs in, once.
    explicit Storage(std::filesystem::path root);

    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
    static std::filesystem::path DefaultRoot(std::string_view app);

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path Path(std::string_view relative) const { return m_root / relative; }

    std::optional<std::string> ReadText(std::string_view relative) const;
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view relative) const;
    bool WriteText(std::string_view relative, std::string_view text) const;
    bool WriteBytes(std::string_view relative, const void* data, size_t size) const;
    bool Exists(std::string_view relative) const;
    bool Delete(std::string_view relative) const;
    bool CreateFolder(std::string_view relative) const;
    std::vector<std::string> ListFolder(std::string_view relative) const;
    // Renames a file that could not be read to "<name>.bad-N" beside it, N one past
    // the highest taken, and returns the new name; empty when that failed. No file
    // is ever replaced by it.
    std::string SetAside(std::string_view relative) const;

    // Removes the temporary files of writes that never finished (a writer killed
    // mid-write leaves its own); for a process that alone writes here, under the
    // storage lock. Looks at the folder and its sub-folders.
    void RemoveStaleTemporaries() const;

    // Whether writes flush to the device before the rename (off only for benchmarks).
    void SetDurable(bool durable) { m_durable = durable; }
    // Tests: called before each step of a write; a non-zero errno fails that step
    // as the system would.
    using FaultHook = std::function<int(WriteStep)>;
    void SetFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }

private:
    bool Step(WriteStep step, bool ok) const;

    std::filesystem::path m_root;
    bool m_durable = true;
    FaultHook m_faultHook;
};

}  // namespace Platform
