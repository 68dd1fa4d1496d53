/*
 * Gives a unit its hit points from the stage data, takes hits off them and reports what is left to
 * the defense bar. CreateObject builds the unit and ResetObject starts it on a new life; both set
 * the stats, sync them and end in SyncData, which holds the invincibility and the timers back
 * until the battle runs. The look follows the state: PLAY first, then IDLE_1, and IDLE_2 once less
 * than half is left.
 */
#include "battle/units/ObjectCharacter.h"

#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/Damage.h"
#include "battle/objects/CharacterObject.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Saturate.h"
#include "framework/GameRoot.h"
#include "player/store/RunningBattle.h"

using Config::TYPE_STATE;

void ObjectCharacter::CreateObject(int idx, const BattleData& data, Config::TYPE_UNIT typeUnit,
                                   Config::TYPE_CHARACTER_PART typePart, Config::TYPE_CHARACTER typeCharacter) {
    // Must be set before Create, which reads ObjHpLv from it through SettingCharacterStat.
    StageData = data;
    Create(idx, typeUnit, typePart, typeCharacter);
}

void ObjectCharacter::Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                             Config::TYPE_CHARACTER typeCharacter) {
    CharacterBase::Create(idx, typeUnit, typePart, typeCharacter);
    SettingCharacterStat();
    SyncMasterData(true);
    SettingCharacterSpine();
    SyncData();
}

void ObjectCharacter::ResetObject(const BattleData& data) {
    // Comes first because SyncData ties its waiting callback to ThisLife(), which has to be the
    // new life by then.
    BeginNewLife();
    StageData = data;
    SettingCharacterStat();
    SyncMasterData(true);
    AnimationState(TYPE_STATE::PLAY);
    ShowCharacter();
    SetActive(true);
    SyncData();
}

void ObjectCharacter::SettingCharacterStat() {
    // Assigns the whole struct, so every stat but Hp goes back to its default.
    StatData = {.Hp = BattleRelated::StatValue(Config::TYPE_STAT_BASE::HP, StageData.ObjHpLv)};
}

void ObjectCharacter::SyncMasterData(bool, Config::TYPE_BUFF) {
    CharacterMasterData.Hp = CurrentHp = Hp = StatData.Hp;
    // The main hero must exist by now, with its own stats synced, or there is no time to copy.
    CharacterMasterData.ScrollInvincibilityTime = InGameController::Hero()->CharacterMasterData.ScrollInvincibilityTime;
}

void ObjectCharacter::SettingCharacterSpine() {
    // Skin and animation need the loaded skeleton, so they wait for it. Showing comes last, when
    // the unit already looks right.
    LoadSkeleton([this] {
        ChangeSkin(Config::SPINE_SKIN_BASIC);
        AnimationState(TYPE_STATE::PLAY);
        SettingCharacterObject();
        ShowCharacter();
    });
}

void ObjectCharacter::SyncData() {
    InGameController::Instance().WhenRunning(ThisLife(), [this] {
        SettingCharacterBuff();
        CharacterTimer(true);
    });
}

void ObjectCharacter::SettingCharacterBuff() {
    // Read when the battle starts running. A time of 0 adds no buff at all.
    const float seconds = CharacterMasterData.ScrollInvincibilityTime;
    if (seconds > 0) AddBuff({Config::TYPE_BUFF::SCROLL_INVINCIBILITY_TIME, 0, seconds, true});
}

bool ObjectCharacter::OnCharacterBuffStatus(const BuffState& buffState) const {
    return buffState.BuffType == Config::TYPE_BUFF::SCROLL_INVINCIBILITY_TIME;
}

void ObjectCharacter::ReceiveAttack(CharacterBase&, uint64_t damage, AttackData, int) {
    // The test for zero points drops hits that come after the deadly one, so they cannot call
    // CharacterDeath again.
    if (IsBattlePaused() || IsDead() || StatusBuff() || CurrentHp == 0) return;
    // Stops at zero: 50 damage to 30 points leaves 0 instead of wrapping round to a huge number.
    CurrentHp = SaturatingSubtract(CurrentHp, damage);
    if (CurrentHp == 0) {
        CharacterDeath();
    } else {
        // Exactly half still looks whole: of 100 points, 50 changes nothing and 49 brings IDLE_2.
        const bool looksDamaged = static_cast<float>(CurrentHp) < static_cast<float>(Hp) * 0.5f;
        if (looksDamaged) AnimationState(TYPE_STATE::IDLE_2);
        ObjCharacter->ReceiveAttackEffect();
    }
    // Also reached after a deadly hit, so that the bar gets down to empty.
    UserData<RunningBattle>().UIBattleBarDefenseCurrent.SetAndNotify(BattleRelated::ShareOf(CurrentHp, Hp));
}

void ObjectCharacter::AnimationStateOnComplete(const std::string&) {
    // The state is checked so that a unit already in IDLE_2 is not put back to IDLE_1 when an
    // animation ends.
    if (TypeState == TYPE_STATE::PLAY) AnimationState(TYPE_STATE::IDLE_1);
}

void ObjectCharacter::OnHitEvent(TYPE_STATE state) {
    if (!IsSkillState(state)) return;
    ShakeCamera();
    SendAttack(state);
}
