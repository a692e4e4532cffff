/*
 * Picks one of three sound outputs on construction, a named file winning even in a headless run,
 * and later tells from the output's kind whether it may be left unclosed.
 */
#include "app/AudioHook.h"

#include <string_view>

#include "app/Options.h"

namespace App {

AudioHook::AudioHook(const Options& options, bool headless)
    : m_output(!options.audioOut.empty() ? Platform::AudioOutput::OpenFile(options.audioOut)
               : headless                ? Platform::AudioOutput::OpenNull()
                                         : Platform::AudioOutput::OpenDevice()) {}

bool AudioHook::GoesWithProcess() const { return std::string_view(m_output->Kind()) != "file"; }

}  // namespace App
