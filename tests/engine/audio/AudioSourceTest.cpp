/*
 * Plays clips through sources in a scene and directly on the audio device, with SDL's driver
 * chosen per test: an unknown name gives a device that fails to open, and "dummy" one that opens
 * without sound hardware.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Files.h"
#include "support/HarnessTest.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    static AudioDevice& OpenDevice(const char* driver) {
        // Must be set before the device opens, as SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", driver, true);
        AudioDevice::Current().Open();
        return AudioDevice::Current();
    }

    AudioSource& Play(std::string_view clip, bool loop) {
        auto& source = Root().AddChild("Sound").AddComponent<AudioSource>();
        source.SetClip(AudioClip::Find(clip));
        source.SetLoop(loop);
        source.Play();
        return source;
    }
};

TEST_F(AudioSourceTest, WithoutADeviceOnlyLoopsCountAsPlaying) {
    EXPECT_FALSE(OpenDevice("missing").IsOpen());
    // A loop has no end to wait for, so it counts as playing even in silence, while a single sound
    // counts as over at once. A clip that does not exist does not play, looped or not.
    EXPECT_TRUE(Play("bgm_field", true).IsPlaying());
    EXPECT_FALSE(Play("btn_click", false).IsPlaying());
    EXPECT_FALSE(Play("no_such_clip", true).IsPlaying());
}

TEST_F(AudioSourceTest, EffectsNeverCrowdOutMusicNorStopEachOther) {
    AudioDevice& device = OpenDevice("dummy");
    const AudioClip clip = AudioClip::Find("bgm_field");
    const AudioDevice::Voice stale = device.Play(clip, false, 1);
    device.Stop(stale);
    AudioSource& successor = Play("bgm_field", false);
    // The voice was stopped before the successor started, which may have been given the same
    // channel. Stopping it again must not reach the new sound.
    device.Stop(stale);
    EXPECT_TRUE(successor.IsPlaying());

    for (int effect = 0; effect < 100; ++effect) device.Play(clip, false, 1);
    // The loop stands for music: it must still find a voice after a hundred effects were started
    // at once.
    EXPECT_TRUE(device.IsPlaying(device.Play(clip, true, 1)));

    successor.SetActive(false);
    EXPECT_FALSE(successor.IsPlaying());
}

// A clip decoded ahead is decoded on another thread, and SDL keeps its error text for each thread: the log named
// whatever had last failed on the game's own thread instead of what is wrong with the clip.
TEST_F(AudioSourceTest, ADamagedClipDecodedAheadLogsWhatItsDecoderFound) {
    AudioDevice& device = OpenDevice("dummy");
    ASSERT_TRUE(device.IsOpen());
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "damaged.wav";
    Files::WriteAtomically(file, "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0 cut short");
    ASSERT_EQ(Mix_LoadWAV(file.c_str()), nullptr);
    // Copied, since SDL overwrites its error text with the next error, such as the one set below.
    const std::string decoders = SDL_GetError();
    ASSERT_FALSE(decoders.empty());

    const AudioClip clip = AudioClip::OfFile("damaged", file.string());
    device.Prefetch(clip);
    SDL_SetError("An error of the game's own thread");
    device.Play(clip, true, 1);
    // The full list is compared, so a second message about the same clip would fail too.
    EXPECT_EQ(Errors().Take(), std::vector<std::string>{"Cannot load the sound \"damaged\": " + decoders});
}

}  // namespace
