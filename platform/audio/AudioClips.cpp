/*
 * Loads .wav files as shared clips and keeps them in one cache for the whole process, keyed by
 * file path and checked against the file's size and time. A single load runs stamp, cache lookup,
 * decode and store in that order; a folder load does the same for many files but spreads the
 * decoding over threads. Decode chooses between a clip streamed from its file and one held in
 * memory. The cache has no lock, so loads and ClearCache must not run at the same time.
 */
#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/assets/ContentName.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Wav.h"
#include "platform/jobs/Parallel.h"
#include "platform/storage/Files.h"
#include "platform/support/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {
// threads that decode a folder's clips side by side
constexpr unsigned kDecodeThreads = 4;
// clips longer than this play from their file (music); shorter ones are held decoded
constexpr double kStreamSeconds = 8.0;
// bytes read to find where a file's samples start
constexpr size_t kHeadBytes = 4096;

// A clip that plays from its file: 16-bit PCM at the mixer's rate in one or two
// channels, long enough to be worth it. None for anything else.
AudioClipPtr StreamOf(const fs::path& file, const std::string& path) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    uint8_t head[kHeadBytes];
    // A short file gives fewer bytes than the buffer holds, so the parser is told how many
    // arrived.
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    const auto layout = ReadWavLayout(head, got);
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // Whatever is turned down here falls through to the full decode, which reports real errors.
    // The last test also keeps the subtraction below from wrapping round.
    if (!layout || ec || layout->bits != 16 || layout->isFloat || layout->channels > 2 ||
        layout->sampleRate != Mixer::kSampleRate || size < layout->dataOffset)
        return nullptr;
    // Two bytes per sample, so a stereo frame has 4. The division below drops a partial frame: 10
    // bytes of stereo data count as 2 frames.
    const size_t frameBytes = size_t(layout->channels) * 2;
    // a file cut short keeps the samples it has
    const size_t frames = std::min<std::uintmax_t>(layout->dataDeclared, size - layout->dataOffset) / frameBytes;
    // A clip of exactly the limit is still held in memory.
    if (double(frames) / Mixer::kSampleRate <= kStreamSeconds) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = fs::path(path).filename().string();
    clip->path = path;
    clip->channels = layout->channels;
    clip->stream = AudioClip::Stream{file, layout->dataOffset, frames};
    return clip;
}

// A file's size and time tell a cached clip from a stale one.
struct FileStamp {
    std::uintmax_t size = 0;
    fs::file_time_type time;
    bool operator==(const FileStamp&) const = default;
};

struct CacheEntry {
    FileStamp stamp;
    AudioClipPtr clip;
};

std::unordered_map<std::string, CacheEntry>& Cache() {
    // Built at first use and shared by all callers in the process.
    static std::unordered_map<std::string, CacheEntry> cache;
    return cache;
}

// Linear interpolation to the mixer's rate: the clips are generated at that rate,
// so this only serves files from elsewhere.
std::vector<int16_t> Resample(const std::vector<int16_t>& in, int channels, int fromRate) {
    const size_t inFrames = in.size() / size_t(channels);
    // Without this return, inFrames - 1 below would wrap to a huge number.
    if (inFrames == 0) return {};
    // Input frames to advance per output frame: above 1 for files with a higher rate than the
    // mixer's, below 1 for a lower one.
    const double ratio = double(fromRate) / Mixer::kSampleRate;
    // Counts the output positions that fit up to the last input frame. With 5 input frames and a
    // ratio of 2 that is floor(4 / 2) + 1 = 3, at input positions 0, 2 and 4.
    const size_t outFrames = size_t(std::floor(double(inFrames - 1) / ratio)) + 1;
    std::vector<int16_t> out(outFrames * size_t(channels));
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = double(f) * ratio;
        const size_t i = std::min(size_t(at), inFrames - 1);
        // At the last frame there is no next one, so it is blended with itself and nothing is read
        // past the end.
        const size_t j = std::min(i + 1, inFrames - 1);
        const double t = at - double(i);
        for (int c = 0; c < channels; ++c) {
            const double a = in[i * size_t(channels) + size_t(c)], b = in[j * size_t(channels) + size_t(c)];
            // The result lies between its two neighbours and so fits 16 bits: a = 100, b = 200 and
            // t = 0.25 give 125.
            out[f * size_t(channels) + size_t(c)] = int16_t(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

// Runs on worker threads during a folder load, so it must stay away from the cache; its callers
// store the result.
AudioClipPtr Decode(const fs::path& file, std::string path) {
    if (AudioClipPtr streamed = StreamOf(file, path)) return streamed;
    const auto bytes = ReadFileBytes(file);
    if (!bytes) {
        Log::Error("sound \"" + path + "\" cannot be read");
        return nullptr;
    }
    std::string error;
    auto wav = DecodeWav(bytes->data(), bytes->size(), &error);
    if (!wav) {
        Log::Error("sound \"" + path + "\" cannot be decoded: " + error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = fs::path(path).filename().string();
    clip->path = std::move(path);
    clip->channels = wav->channels;
    clip->samples = wav->sampleRate == Mixer::kSampleRate
                        ? std::move(wav->samples)
                        : Resample(wav->samples, wav->channels, wav->sampleRate);
    return clip;
}

// None when the file is not there.
std::optional<FileStamp> Stamp(const fs::path& file) {
    // Two error codes, because one shared by both calls would lose the first failure when the
    // second call succeeds.
    std::error_code sizeError, timeError;
    FileStamp stamp{fs::file_size(file, sizeError), fs::last_write_time(file, timeError)};
    if (sizeError || timeError) return std::nullopt;
    return stamp;
}

AudioClipPtr Cached(const fs::path& file, const FileStamp& stamp) {
    auto it = Cache().find(file.string());
    // A changed file has another stamp and counts as a miss. The old clip lives on for those who
    // still hold it.
    return it != Cache().end() && it->second.stamp == stamp ? it->second.clip : nullptr;
}

void Remember(const fs::path& file, const FileStamp& stamp, const AudioClipPtr& clip) {
    // A failed decode removes any older entry, so no outdated clip stays behind and the next load
    // tries the file again.
    if (clip)
        Cache()[file.string()] = {stamp, clip};
    else
        Cache().erase(file.string());
}

AudioClipPtr LoadFile(const fs::path& file, std::string path) {
    // Taken before decoding: if the file changes meanwhile, the stored stamp no longer matches and
    // the next load reads it anew.
    const auto stamp = Stamp(file);
    if (!stamp) {
        Log::Error("sound \"" + path + "\" not found");
        return nullptr;
    }
    if (AudioClipPtr clip = Cached(file, *stamp)) return clip;
    AudioClipPtr clip = Decode(file, std::move(path));
    Remember(file, *stamp, clip);
    return clip;
}

}  // namespace

double AudioClip::Seconds() const { return double(Frames()) / Mixer::kSampleRate; }

AudioClipPtr AudioClips::Load(const fs::path& contentDir, std::string_view path) {
    const std::optional<std::string> normal = NormalContentName(path);
    if (!normal) {
        Log::Error("sound \"" + std::string(path) + "\" lies outside the sound folder");
        return nullptr;
    }
    return LoadFile(contentDir / "sounds" / (*normal + ".wav"), *normal);
}

std::vector<AudioClipPtr> AudioClips::LoadFolder(const fs::path& contentDir, std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    // no folder: the whole sound folder
    const std::optional<std::string> normal = folder.empty() ? std::string() : NormalContentName(folder);
    if (!normal) {
        Log::Error("sound folder \"" + std::string(folder) + "\" lies outside the sound folder");
        return clips;
    }
    const fs::path root = contentDir / "sounds";
    // For the whole sound folder *normal is empty, and joining an empty name still leads to root.
    const fs::path base = root / *normal;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) {
        Log::Error("sound folder \"" + std::string(folder) + "\" not found");
        return clips;
    }
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".wav") continue;
        // Relative to root and not to base, so a clip gets the same path as through Load:
        // "sfx/pop" even when just "sfx" is listed.
        fs::path rel = it->path().lexically_relative(root);
        rel.replace_extension();
        // Forward slashes on every platform, as in the names callers pass.
        paths.push_back(rel.generic_string());
    }
    // Directory order is unspecified; sorting gives the clips the same order on each run.
    std::sort(paths.begin(), paths.end());
    // Clips not cached yet are decoded side by side; the cache is only touched here.
    std::vector<AudioClipPtr> loaded(paths.size());
    // paths, stamps and loaded share one index; missing holds the indices still to be decoded.
    std::vector<std::optional<FileStamp>> stamps(paths.size());
    std::vector<size_t> missing;
    for (size_t i = 0; i < paths.size(); ++i) {
        stamps[i] = Stamp(root / (paths[i] + ".wav"));
        // A file that vanished since the listing has no stamp and is left out without an error
        // line.
        if (stamps[i] && !(loaded[i] = Cached(root / (paths[i] + ".wav"), *stamps[i]))) missing.push_back(i);
    }
    ParallelFor(missing.size(), kDecodeThreads, [&](size_t k) {
        const size_t i = missing[k];
        // Each worker writes its own slot of loaded and otherwise just reads, so no lock is
        // needed.
        loaded[i] = Decode(root / (paths[i] + ".wav"), paths[i]);
    });
    // Back on the calling thread, with the stamps taken before decoding. Null results go through
    // as well, to clear old entries.
    for (size_t i : missing) Remember(root / (paths[i] + ".wav"), *stamps[i], loaded[i]);
    for (AudioClipPtr& clip : loaded)
        if (clip) clips.push_back(std::move(clip));
    return clips;
}

std::vector<AudioClipPtr> AudioClips::LoadFolder(std::string_view folder) {
    // Without a running engine there is no content folder to look in, so the list is empty.
    if (!Engine::HasCurrent()) return {};
    return LoadFolder(Engine::Current().Options().contentDir, folder);
}

// Clips in use stay valid through their shared pointers; later loads decode afresh.
void AudioClips::ClearCache() { Cache().clear(); }

}  // namespace Platform
