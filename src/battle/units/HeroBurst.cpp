// HeroCharacter: the link gauge, and the hero's side of a burst.

#include "battle/objects/CharacterObject.h"
#include "battle/units/HeroCharacter.h"
#include "battle/units/LinkHero.h"
#include "battle/units/UnitScreens.h"
#include "framework/GameRoot.h"
#include "player/store/RunningBattle.h"

void HeroCharacter::SettingLinkCount(int linkCount) {
    if (linkCount != 0) _originalLinkCount = linkCount;
    LinkAble = IsLinkState = IsCharacterLinkPause = false;
    _linkCount = LinkOrder = 0;
    PublishGauge(0);

    // Stops an opening that is still waiting; otherwise it would go on to disable the foes'
    // shields and play the link effect after the reset.
    opening_.Dispose();
    ObjCharacter->StopLinkEffect();
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        if (LinkHero* link = LinkHeroAt(slot); link && link->IsOnField()) link->Dismiss();
    }
}

void HeroCharacter::UpdateLinkCount() {
    // Also covers a length of 0, so the division below never has a zero divisor. With a length of
    // 4, the third step shows 0.75 and the fourth shows 1 and sets `LinkAble`.
    if (_linkCount >= _originalLinkCount) return;
    ++_linkCount;
    PublishGauge(static_cast<float>(_linkCount) / static_cast<float>(_originalLinkCount));
    LinkAble = _linkCount >= _originalLinkCount;
}

void HeroCharacter::PublishGauge(float share) const {
    // An opponent's gauge must not overwrite the one on the player's HUD.
    if (IsAlly()) UserData<RunningBattle>().UILinkBarPercent.Set(share);
}

// Asks the same as `SeekLinkHero` but leaves `LinkOrder` alone.
bool HeroCharacter::HasLinkHero() const {
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        if (const LinkHero* link = LinkHeroAt(slot); link && link->CanTakeTurn()) return true;
    }
    return false;
}

LinkHero* HeroCharacter::SeekLinkHero(int slot) {
    // The member itself is the loop counter, so a failed search leaves it at `kLinkSlotCount`.
    for (LinkOrder = slot; LinkOrder < kLinkSlotCount; ++LinkOrder) {
        if (LinkHero* link = LinkHeroAt(LinkOrder); link && link->CanTakeTurn()) return link;
    }
    return nullptr;
}

Routine HeroCharacter::PlayLinkCharacter() {
    constexpr double kOpeningSeconds = 0.5;
    IsCharacterLinkPause = IsLinkState = true;
    ObjCharacter->ShowInvincibility();
    if (IsAlly()) UnitScreens::ShowLinkSlots();
    co_await Wait::Seconds(kOpeningSeconds);

    ShowFoeShields(false);
    ObjCharacter->PlayLinkEffect(Config::LINK_EFFECT_ON_ANIM);
    // From here hits land again, while `IsLinkState` still keeps the hero from acting. The end of
    // the effect starts the first turn.
    IsCharacterLinkPause = false;
}

void HeroCharacter::EffectAnimationStateOnComplete() {
    ObjCharacter->StopLinkEffect();
    // The battle may have changed while the effect played, so the conditions are checked anew.
    LinkHero* first = IsDead() || IsBattlePaused() || IsForceMove ? nullptr : SeekLinkHero(0);
    if (!first) return FinishBurst();
    _linkCount = 0;
    first->LinkStart();
}

void HeroCharacter::LinkStop() {
    if (!IsDead()) AnimationState(Config::TYPE_STATE::IDLE);
    if (!IsLinkState) return;
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        // `LinkEnd` calls `FinishBurst` itself, hence the return.
        if (LinkHero* link = LinkHeroAt(slot); link && link->IsOnField()) return link->LinkEnd();
    }
    FinishBurst();
}

void HeroCharacter::FinishBurst() {
    SettingLinkCount(0);
    ShowFoeShields(true);
    if (IsAlly()) UnitScreens::ShowSkillSlots();
}
