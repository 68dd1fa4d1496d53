/*
 * Looks up clips by key and plays them through audio sources that hang off the game's root node.
 * Music has one looping source, which `Load` makes and the other music methods dereference, so
 * `Load` has to run first. Effects share a pool that grows when every source in it is busy. The
 * free functions at the end do nothing until the player exists.
 */
#include "framework/sound/SoundPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "framework/GameRoot.h"

namespace Zun {
namespace {

AudioSource* MakeSource() {
    return &GameRoot::Instance().GetNode().AddChild("sound entity").AddComponent<AudioSource>();
}

}  // namespace

void SoundPlayer::Load() {
    BGMSource = MakeSource();
    BGMSource->SetLoop(true);
}

AudioClip SoundPlayer::GetSoundData(const std::string& key) {
    const auto [entry, isNew] = soundDatas.try_emplace(key);
    // The lookup runs once per key. A key without a clip stays in the map as an empty one and is
    // not searched for again.
    if (isNew) entry->second = AudioClip::Find(key);
    return entry->second;
}

void SoundPlayer::PlaySound(const std::string& key) {
    const AudioClip clip = SoundVolumeOn ? GetSoundData(key) : AudioClip();
    if (!clip) return;
    AudioSource& source = GetAudioSource();
    // Set on each play, because a pooled source still has the volume of its last effect.
    source.SetVolume(SFXVolume);
    source.PlayOneShot(clip);
}

void SoundPlayer::PlayBGM(const std::string& key) {
    if (BGMSource->Clip() && BGMSource->Clip().Name() == key) return;
    BGMSource->Stop();
    BGMSource->SetClip(GetSoundData(key));
    BGMSource->Play();
}

void SoundPlayer::PrefetchSound(const std::string& key) {
    if (SoundVolumeOn) AudioDevice::Current().Prefetch(GetSoundData(key));
}

void SoundPlayer::PrefetchBGM(const std::string& key) {
    AudioDevice::Current().Prefetch(GetSoundData(key));
}

void SoundPlayer::StopBGM() {
    BGMSource->Stop();
}

float SoundPlayer::BGMVolume() const {
    return BGMSource->Volume();
}

void SoundPlayer::SetBGMVolume(float volume) {
    BGMSource->SetVolume(volume);
}

bool SoundPlayer::BGMVolumeOn() const {
    return !BGMSource->IsMuted();
}

void SoundPlayer::SetBGMVolumeOn(bool on) {
    BGMSource->SetMuted(!on);
}

AudioSource& SoundPlayer::GetAudioSource() {
    // Empty handles go first, since the loop below dereferences each one that is left.
    std::erase(cachedSources, Handle<AudioSource>());
    for (const auto& source : cachedSources) {
        if (!source->IsPlaying()) return *source;
    }
    return *cachedSources.emplace_back(MakeSource());
}

void PlaySound(const std::string& key) {
    if (SoundPlayer::Exists()) SoundPlayer::Instance().PlaySound(key);
}

void PrefetchSound(const std::string& key) {
    if (SoundPlayer::Exists()) SoundPlayer::Instance().PrefetchSound(key);
}

}  // namespace Zun
