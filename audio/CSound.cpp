#include "audio/CSound.h"

#include <utility>

#include "platform/scene/Node.h"
#include "platform/support/Log.h"

namespace Pavrel::Audio {
namespace {
// Runs a one-shot callback, cleared first so that it may set a new one.
void RunOnce(AudioAction& action) {
    if (!action) return;
    AudioAction run = std::move(action);
    action = nullptr;
    run();
}
}  // namespace

Platform::AudioSource* CSound::Source() {
    if (!m_audioSource) m_audioSource = GetNode().GetBehaviour<Platform::AudioSource>();
    if (!m_audioSource && !m_reportedNoSource) {
        m_reportedNoSource = true;
        Platform::Log::Error("voice " + GetNode().Path() + " has no audio source");
    }
    return m_audioSource.Get();
}

const Platform::AudioSource* CSound::Source() const {
    return m_audioSource ? m_audioSource.Get() : GetNode().GetBehaviour<Platform::AudioSource>();
}

void CSound::PlaySound(Platform::AudioClipPtr audioClip, int32_t loopCount, bool isFadeInOnPlay, float delay,
                       float fadeSpeed, AudioAction onStopCallback) {
    Platform::AudioSource* source = Source();
    if (!source) return;
    source->SetClip(std::move(audioClip));
    // A fade-out of the clip this replaces is over: its callback would otherwise
    // still run at silence and undo the new clip.
    if (m_fadeState == AudioFadeType::OUT) m_fadeState = AudioFadeType::NONE;
    m_onDoneFadeOutCallback = nullptr;
    m_delayTimer.emplace(delay);
    m_loopCount = loopCount;
    m_fadeSpeed = fadeSpeed;
    m_isFadeInOnPlay = isFadeInOnPlay;
    if (m_isFadeInOnPlay) {
        source->SetVolume(0.0f);
        m_fadeState = AudioFadeType::IN;
    }
    if (onStopCallback) m_onStopCallback = std::move(onStopCallback);
}

void CSound::ResetSound() {
    if (Platform::AudioSource* source = Source()) {
        source->SetClip(nullptr);
        source->SetVolume(m_maxVolume);
    }
    m_isFadeInOnPlay = false;
    m_loopCount = 0;
    m_fadeState = AudioFadeType::NONE;
    m_onDoneFadeOutCallback = nullptr;
    m_onStopCallback = nullptr;
    GetNode().SetActive(false);
}

void CSound::Replay(Platform::AudioSource& source) {
    // The fade-in starts from silence before the source starts rather than just
    // after it, in the same tick, so the first samples never sound at full volume.
    if (m_isFadeInOnPlay) {
        source.SetVolume(0.0f);
        m_fadeState = AudioFadeType::IN;
    }
    source.Play();
}

void CSound::UpdateSound(float dt) {
    Platform::AudioSource* source = Source();
    if (!source) return;

    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) return;
        m_delayTimer.reset();
    }

    const float volume = source->Volume();
    if (m_fadeState == AudioFadeType::IN) {
        if (volume < m_maxVolume)
            source->SetVolume(volume + m_fadeSpeed * dt);
        else
            m_fadeState = AudioFadeType::NONE;
    } else if (m_fadeState == AudioFadeType::OUT) {
        if (volume > 0.0f) {
            source->SetVolume(volume - m_fadeSpeed * dt);
        } else {
            m_fadeState = AudioFadeType::NONE;
            RunOnce(m_onDoneFadeOutCallback);
        }
    }

    if (source->IsPlaying()) return;
    // A fade-out callback of this tick may have handed the voice a new clip with
    // a start delay: that clip waits out its delay like any other.
    if (m_delayTimer) return;
    if (m_loopCount > 0) {
        --m_loopCount;
        Replay(*source);
    } else if (m_loopCount == 0) {
        RunOnce(m_onStopCallback);
        ResetSound();
    } else if (m_fadeState != AudioFadeType::OUT) {
        Replay(*source);
    }
}

float CSound::Volume() const {
    const Platform::AudioSource* source = Source();
    return source ? source->Volume() : 0.0f;
}

void CSound::SetVolume(float volume) {
    m_maxVolume = volume;
    if (Platform::AudioSource* source = Source()) source->SetVolume(volume);
}

void CSound::StopFadeSound(float fadeSpeed, AudioAction onFadeOutCallback) {
    m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
    m_fadeState = AudioFadeType::OUT;
    m_fadeSpeed = fadeSpeed;
}

void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
    m_fadeState = fadeType;
    m_fadeSpeed = fadeSpeed;
}

bool CSound::IsPlaying() const {
    const Platform::AudioSource* source = Source();
    return source && source->IsPlaying();
}

const std::string& CSound::GetAudioName() const {
    static const std::string none;
    const Platform::AudioSource* source = Source();
    return source && source->Clip() ? source->Clip()->name : none;
}

}  // namespace Pavrel::Audio
