#include "engine/audio/AudioSource.h"

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
    AudioDevice::Current().SetGain(voice_, Gain());
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    AudioDevice::Current().SetGain(voice_, Gain());
}

void AudioSource::Stop() {
    looping_ = false;
    AudioDevice::Current().Stop(std::exchange(voice_, {}));
}

bool AudioSource::IsPlaying() const {
    return looping_ || AudioDevice::Current().IsPlaying(voice_);
}

void AudioSource::Start(const AudioClip& clip, bool loop) {
    Stop();
    if (!clip) return;
    looping_ = loop;
    voice_ = AudioDevice::Current().Play(clip, loop, Gain());
}
