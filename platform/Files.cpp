#include "platform/Files.h"

#include <cstdio>
#include <memory>

namespace Platform {
namespace {
template <class Out>
std::optional<Out> ReadWhole(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) return std::nullopt;
    Out out;
    // Sized once from the file's length, then filled by one read; a file that
    // grows meanwhile is read on in chunks.
    if (std::fseek(f.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(f.get());
        if (size > 0) out.resize(size_t(size));
        std::rewind(f.get());
    }
    size_t got = std::fread(out.data(), 1, out.size(), f.get());
    for (;;) {
        if (got < out.size()) break;
        out.resize(out.size() + 65536);
        const size_t more = std::fread(out.data() + got, 1, out.size() - got, f.get());
        got += more;
        if (more == 0) break;
    }
    if (std::ferror(f.get())) return std::nullopt;
    out.resize(got);
    return out;
}
}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& file) { return ReadWhole<std::string>(file); }

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    return ReadWhole<std::vector<uint8_t>>(file);
}

}  // namespace Platform
