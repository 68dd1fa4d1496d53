/*
 * Two components that read a sound key from their layout element and hand it to `Zun::PlaySound`,
 * one on a button's click and one on being enabled.
 */
#include "framework/sound/SoundComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/sound/SoundPlayer.h"

REGISTER_COMPONENT(PlayButtonClick);
REGISTER_COMPONENT(PlaySoundEnable);

void PlayButtonClick::Configure(const LayoutElement& element) {
    keySound = element.String("sound");
}

void PlayButtonClick::OnCreate() {
    Button* button = GetComponent<Button>();
    if (!button) Fail("{} needs a button to play a click", GetNode().Describe());
    // The key is read at the click, not copied here.
    button->OnClick(this, [this] { Zun::PlaySound(keySound); });
}

void PlaySoundEnable::Configure(const LayoutElement& element) {
    keySound = element.String("sound");
}

void PlaySoundEnable::OnEnable() {
    Zun::PlaySound(keySound);
}
