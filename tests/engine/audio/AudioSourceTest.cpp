#include "engine/audio/AudioSource.h"

#include "support/HarnessTest.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    static AudioDevice& OpenDevice(const char* driver) {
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
    device.Stop(stale);
    EXPECT_TRUE(successor.IsPlaying());

    for (int effect = 0; effect < 100; ++effect) device.Play(clip, false, 1);
    EXPECT_TRUE(device.IsPlaying(device.Play(clip, true, 1)));

    successor.SetActive(false);
    EXPECT_FALSE(successor.IsPlaying());
}

}  // namespace
