#include "app/AudioHook.h"

#include "app/Options.h"

namespace App {

AudioHook::AudioHook(const Options& options, bool headless)
    : m_output(!options.audioOut.empty() ? Platform::AudioOutput::OpenFile(options.audioOut)
               : headless                ? Platform::AudioOutput::OpenNull()
                                         : Platform::AudioOutput::OpenDevice()) {}

}  // namespace App
