#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time. Without an audio device a loop still counts as playing, and any other clip ends at once.
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return clip_; }
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }
    /// Holds from the next `Play`.
    void SetLoop(bool loop) { loop_ = loop; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    /// A muted clip plays on unheard.
    void SetMuted(bool muted);

    /// Starts the source's clip from its beginning.
    void Play() { Start(clip_, loop_); }
    /// Plays `clip` once, leaving the source's own clip as it is.
    void PlayOneShot(const AudioClip& clip) { Start(clip, false); }
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void Start(const AudioClip& clip, bool loop);
    float Gain() const { return muted_ ? 0 : volume_; }

    AudioClip clip_;
    AudioDevice::Voice voice_;
    float volume_ = 1;
    bool loop_ = false;
    bool muted_ = false;
    bool looping_ = false;
};
