#pragma once

#include <array>
#include <future>
#include <map>
#include <string>

#include "engine/reactive/Subject.h"

class AudioClip;
struct Mix_Chunk;

/// The mixer. It is silent until it is opened, and stays so on a machine without sound.
class AudioDevice {
public:
    /// One playing of a clip. It goes stale when its channel is reused.
    struct Voice {
        int channel = -1;
        unsigned serial = 0;
    };

    /// The current scene's.
    static AudioDevice& Current();

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    void Open();
    bool IsOpen() const { return open_; }

    /// Starts decoding `clip` on another thread, so that a long one, such as music, does not hold up the frame that
    /// first plays it. Playing it before the decoding is done waits for the rest.
    void Prefetch(const AudioClip& clip);
    /// Whether the clip of that name is decoded, or being decoded.
    bool Prepares(const std::string& name) const { return chunks_.contains(name) || decoding_.contains(name); }
    /// When every channel is busy, a clip that does not loop is dropped.
    Voice Play(const AudioClip& clip, bool loop, float gain);
    void Stop(Voice voice);
    void SetGain(Voice voice, float gain);
    bool IsPlaying(Voice voice) const;

    /// The name of each clip that is started, heard or not.
    Subject<std::string> OnPlay;

private:
    static constexpr int kChannels = 32;
    /// Only loops may take these, so that a flurry of effects never keeps the music from starting.
    static constexpr int kLoopChannels = 2;

    /// A clip as its decoder left it: the chunk, or else why there is none.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string error;
    };

    /// Decodes the file on the calling thread, and takes the reason for a failure there: SDL keeps its error text for
    /// each thread apart.
    static Decoded DecodeFile(const std::string& file);
    Mix_Chunk* Load(const AudioClip& clip);
    /// The decoded clip, once it has been taken from `decoding_` or read here.
    Decoded Decode(const AudioClip& clip);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, std::future<Decoded>> decoding_;
    std::array<unsigned, kChannels> serials_{};
    bool open_ = false;
};
