/*
 * Checks which clips reach the audio device, by listening to its play event, and that the switch
 * for effects governs effects and their decoding but not the music.
 */
#include "framework/sound/SoundPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "support/SceneTest.h"

namespace {

using SoundPlayerTest = SceneTest;

TEST_F(SoundPlayerTest, EffectsLeaveTheMusicAlone) {
    std::vector<std::string> played;
    AudioDevice::Current().OnPlay.Subscribe(Root(), [&](const std::string& clip) { played.push_back(clip); });
    Zun::SoundPlayer& player = Zun::SoundPlayer::Create();
    player.SetBGMVolume(0.25f);
    player.PlaySound("btn_click");
    player.PlaySound("no_such_sound");
    player.PlayBGM("bgm_field");
    // Asking for the track that is already playing does not start it again, so bgm_field is heard
    // once. The unknown sound above plays nothing at all.
    player.PlayBGM("bgm_field");
    player.SoundVolumeOn = false;
    player.PlaySound("btn_click");
    player.PlayBGM("bgm_boss");

    EXPECT_THAT(played, testing::ElementsAre("btn_click", "bgm_field", "bgm_boss"));
    EXPECT_EQ(player.BGMVolume(), 0.25f);
    Zun::SoundPlayer::Release();
}

TEST_F(SoundPlayerTest, AnEffectIsDecodedAheadUnlessEffectsAreOff) {
    // Has to be set before the device opens. The dummy driver of SDL lets it open on a machine
    // without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    AudioDevice& device = AudioDevice::Current();
    device.Open();
    Zun::SoundPlayer& player = Zun::SoundPlayer::Create();
    player.PrefetchSound("btn_click");
    EXPECT_TRUE(device.Prepares("btn_click"));
    player.SoundVolumeOn = false;
    player.PrefetchSound("effect_portal");
    EXPECT_FALSE(device.Prepares("effect_portal"));
    Zun::SoundPlayer::Release();
}

}  // namespace
