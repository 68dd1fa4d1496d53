#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"
#include "framework/config/SingletonAsset.h"

class AudioSource;

namespace Zun {

/// Plays the effects and the one looping piece of music. A key is the name of a file under sounds/; one without a
/// file plays nothing.
class SoundPlayer : public SingletonAsset<SoundPlayer> {
public:
    void Load() override;

    AudioClip GetSoundData(const std::string& key);
    void PlaySound(const std::string& key);
    /// Makes an effect ready ahead of `PlaySound`, which would otherwise decode it in the frame that first plays it.
    /// Effects that are switched off play nothing, and are not made ready.
    void PrefetchSound(const std::string& key);
    /// The music that is already playing goes on undisturbed.
    void PlayBGM(const std::string& key);
    /// Makes the music ready ahead of `PlayBGM`, which would otherwise decode it in the frame that starts it.
    void PrefetchBGM(const std::string& key);
    void StopBGM();

    float BGMVolume() const;
    void SetBGMVolume(float volume);
    bool BGMVolumeOn() const;
    /// Music that is switched off is muted, so it comes back where it would have been.
    void SetBGMVolumeOn(bool on);

    float SFXVolume = 1;
    bool SoundVolumeOn = true;

private:
    /// A silent source for an effect. The music keeps its own.
    AudioSource& GetAudioSource();

    std::map<std::string, AudioClip> soundDatas;
    std::vector<Handle<AudioSource>> cachedSources;
    Handle<AudioSource> BGMSource;
};

/// Plays an effect, if the sounds are loaded yet.
void PlaySound(const std::string& key);
/// Makes an effect ready to play, if the sounds are loaded yet.
void PrefetchSound(const std::string& key);

}  // namespace Zun
