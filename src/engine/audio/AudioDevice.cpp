/*
 * Plays clips on a fixed number of SDL_mixer channels and keeps each decoded sound until the
 * device goes. `Play` takes its chunk from `Load`, which decodes at the first use or collects what
 * `Prefetch` began on another thread. Until `Open` succeeds nothing is decoded or heard, though
 * `Play` still announces the clip.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

}  // namespace

AudioDevice::Decoded AudioDevice::DecodeFile(const std::string& file) {
    Decoded decoded{Mix_LoadWAV(file.c_str()), {}};
    // SDL keeps its error text per thread, so it is taken here, on the thread that decoded.
    if (!decoded.chunk) decoded.error = SDL_GetError();
    return decoded;
}

AudioDevice& AudioDevice::Current() {
    return Scene::Current().Service<AudioDevice>();
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    // `get` waits for a decoding still under way, which has to end before the mixer closes.
    for (auto& [name, decoding] : decoding_) Mix_FreeChunk(decoding.get().chunk);
    for (const auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
    if (open_) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannels);
        return;
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    OnPlay.Emit(clip.Name());
    Mix_Chunk* chunk = open_ ? Load(clip) : nullptr;
    if (!chunk) return {};
    // One-shot sounds leave the first `kLoopChannels` channels to loops, while a loop may take any
    // free one. With none free, the sound is dropped.
    for (int channel = loop ? 0 : kLoopChannels; channel < kChannels; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, static_cast<int>(gain * MIX_MAX_VOLUME));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        // The new serial makes earlier voices of this channel stale, so stopping one cannot cut
        // off its successor.
        return {channel, ++serials_[channel]};
    }
    return {};
}

void AudioDevice::Stop(Voice voice) {
    if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
}

void AudioDevice::SetGain(Voice voice, float gain) {
    if (IsPlaying(voice)) Mix_Volume(voice.channel, static_cast<int>(gain * MIX_MAX_VOLUME));
}

bool AudioDevice::IsPlaying(Voice voice) const {
    return voice.channel >= 0 && serials_[voice.channel] == voice.serial && Mix_Playing(voice.channel);
}

void AudioDevice::Prefetch(const AudioClip& clip) {
    if (!open_ || !clip || chunks_.contains(clip.Name()) || decoding_.contains(clip.Name())) return;
    decoding_.emplace(clip.Name(), std::async(std::launch::async, [file = clip.File()] {
                          Decoded decoded = DecodeFile(file);
                          // SDL frees what it keeps for a thread only for threads that it started itself.
                          SDL_TLSCleanup();
                          return decoded;
                      }));
}

Mix_Chunk* AudioDevice::Load(const AudioClip& clip) {
    // A failed sound stays as a null entry, so it is reported once and not decoded again.
    const auto [entry, isNew] = chunks_.try_emplace(clip.Name());
    if (isNew) {
        const Decoded decoded = Decode(clip);
        entry->second = decoded.chunk;
        if (!decoded.chunk) Log::Error("Cannot load the sound \"{}\": {}", clip.Name(), decoded.error);
    }
    return entry->second;
}

AudioDevice::Decoded AudioDevice::Decode(const AudioClip& clip) {
    const auto decoding = decoding_.find(clip.Name());
    if (decoding == decoding_.end()) return DecodeFile(clip.File());
    // Waits if the other thread has not finished yet.
    Decoded decoded = decoding->second.get();
    decoding_.erase(decoding);
    return decoded;
}
