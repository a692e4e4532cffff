#include "platform/Files.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace Platform {
namespace {
template <class Out>
std::optional<Out> ReadWhole(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) return std::nullopt;
    // A folder opens, and its end lies somewhere absurd: it is no file to read.
    struct stat st;
    if (fstat(fileno(f.get()), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    Out out;
    // Sized once from the file's length, then filled by one read; a file that
    // grows meanwhile (or reports no size, as pipes do) is read on in chunks.
    if (S_ISREG(st.st_mode) && st.st_size > 0) out.resize(size_t(st.st_size));
    size_t got = std::fread(out.data(), 1, out.size(), f.get());
    // Only a file that filled its buffer can have more: one byte tells, without
    // regrowing (and copying) every whole read.
    for (int c; got == out.size() && (c = std::fgetc(f.get())) != EOF;) {
        out.resize(out.size() + 65536);
        out[got++] = static_cast<typename Out::value_type>(c);
        got += std::fread(out.data() + got, 1, out.size() - got, f.get());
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
