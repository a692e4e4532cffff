#include "platform/audio/SteppedAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"

namespace Platform {
namespace {
// samples mixed per call; a long frame is mixed in several steps
constexpr size_t kStepFrames = 4096;
}  // namespace

void SteppedAudioOutput::EndFrame(float dt) {
    if (!(dt > 0.0f)) return;
    m_seconds += double(dt);
    const uint64_t due = uint64_t(std::llround(m_seconds * Mixer::kSampleRate));
    if (m_buffer.empty()) m_buffer.resize(kStepFrames * Mixer::kChannels);
    while (m_mixed < due) {
        const size_t n = size_t(std::min<uint64_t>(due - m_mixed, kStepFrames));
        Mixer::Shared().Mix(m_buffer.data(), n);
        Write(m_buffer.data(), n);
        m_mixed += n;
    }
}

}  // namespace Platform
