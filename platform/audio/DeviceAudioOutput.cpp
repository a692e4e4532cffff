/*
 * Connects the shared mixer to SDL's audio callback. The constructor starts the audio subsystem,
 * opens the device and sets it running; from then on SDL calls Pull for more sound. The destructor
 * undoes only the steps that succeeded.
 */
#include "platform/audio/DeviceAudioOutput.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/audio/QuietDriver.h"

namespace Platform {
namespace {
void Pull(void*, Uint8* stream, int bytes) {
    // SDL counts bytes, the mixer frames: a 16-bit stereo frame takes 4 bytes, so 2048 bytes ask
    // for 512 frames.
    Mixer::Shared().Mix(reinterpret_cast<int16_t*>(stream),
                        size_t(bytes) / (sizeof(int16_t) * Mixer::kChannels));
}
}  // namespace

DeviceAudioOutput::DeviceAudioOutput() {
    QuietSoundDriver();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_error = SDL_GetError();
        return;
    }
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = Mixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = Pull;
    SDL_AudioSpec have{};
    // SDL converts when the hardware wants another format, so the mixer's stays fixed
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        m_error = SDL_GetError();
        return;
    }
    m_bufferFrames = have.samples;
    // SDL opens a device paused; without this call the callback would not pull any sound.
    SDL_PauseAudioDevice(m_device, 0);
}

DeviceAudioOutput::~DeviceAudioOutput() {
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double DeviceAudioOutput::BufferSeconds() const { return double(m_bufferFrames) / Mixer::kSampleRate; }

}  // namespace Platform
