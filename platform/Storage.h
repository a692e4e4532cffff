#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The app's storage folder. Paths are relative to it; every write replaces the
// whole file atomically (temporary file, flush, rename), so a crash or a full disk
// leaves the previous file intact.
class Storage {
public:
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
    // Renames a file that could not be read to a free "<name>.bad-N" beside it and
    // returns the new name; empty when that failed.
    std::string SetAside(std::string_view relative) const;

    // Whether writes flush to the device before the rename (off only for benchmarks).
    void SetDurable(bool durable) { m_durable = durable; }

private:
    std::filesystem::path m_root;
    bool m_durable = true;
};

}  // namespace Platform
