/*
 * Opens one audio output and tells by its kind whether destruction must complete it.
 */
#include "app/AudioHook.h"

#include <string_view>

#include "app/PlatformServices.h"

namespace App {

AudioHook::AudioHook(const Options& options, bool headless)
    : m_output(OpenAudioOutput(options, headless)) {}

bool AudioHook::GoesWithProcess() const { return std::string_view(m_output->Kind()) != "file"; }

}  // namespace App
