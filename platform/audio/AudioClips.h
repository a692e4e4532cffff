#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Platform {

// Sound clips under content/sounds, loaded from WAV files. Each file is decoded
// (and brought to the mixer's sample rate) once and then shared; a long clip
// already at the mixer's rate (music) is not decoded but played from its file.
// A file that changes on disk is read again.
class AudioClips {
public:
    // `path` relative to content/sounds without ".wav" ("sfx/pop"). None, with an
    // error line, when the file is missing or cannot be decoded.
    static AudioClipPtr Load(const std::filesystem::path& contentDir, std::string_view path);
    // Every clip in content/sounds/<folder> and below ("" for all), in path order.
    // A file that cannot be decoded is skipped with an error line; so is a folder
    // that is missing or reaches outside content/sounds.
    static std::vector<AudioClipPtr> LoadFolder(const std::filesystem::path& contentDir,
                                                std::string_view folder);
    // The same, in the current engine's content folder.
    static std::vector<AudioClipPtr> LoadFolder(std::string_view folder);
    // Forgets every decoded clip (clips in use stay alive with their users).
    static void ClearCache();
};

}  // namespace Platform
