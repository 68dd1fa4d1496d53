/*
 * Steers the player's hero through a battle. The fixed update works down a list: FindTarget, then
 * a skill if auto battle is on, then AttackOrApproach. UseSkill is the manual way in and has
 * checks of its own, as it does not wait for the update. A walk into a portal is a tween held in
 * motion_ and marked by IsForceMove; it ends either by arriving, which asks for the next stage, or
 * through EndMoveWayPoint.
 */
#include "battle/units/MainCharacter.h"

#include "battle/controller/InGameController.h"
#include "battle/formulas/Damage.h"
#include "battle/units/LinkCharacter.h"
#include "battle/units/UnitScreens.h"
#include "engine/tween/Tweens.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/Utility.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "tables/rows/Define.h"

void MainCharacter::Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                           Config::TYPE_CHARACTER typeCharacter, Action callbackCreate) {
    // Stored before creation starts, so that OnReady finds it even if the skeleton is ready before
    // Create returns.
    _callbackCreate = std::move(callbackCreate);
    Create(idx, typeUnit, typePart, typeCharacter);
}

void MainCharacter::Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                           Config::TYPE_CHARACTER typeCharacter) {
    CharacterBase::Create(idx, typeUnit, typePart, typeCharacter);
    hpEffectPercent = Zun::Define::Float("hit_effect_condition");
    SetUp();
    PlayerGrowth& user = UserData<PlayerGrowth>();
    // Zero counts as a power not yet worked out. Any other stored value stays until one of the
    // growth methods sets it.
    if (user.CombatPower.Get() == 0) user.SetCombatPower(CharacterMasterData);
}

void MainCharacter::OnReady() {
    if (_callbackCreate) _callbackCreate();
}

void MainCharacter::FixedUpdate() {
    if (!CanAct()) return;
    // Comes before the target search, so it also runs in steps that find no target.
    CoolTime();
    if (!FindTarget()) return;
    // A skill that starts ends the step, so no basic attack follows it. With auto battle off,
    // TryAnySkill is not even called.
    if (UserData<DeviceRecords>().PlayOptionData.OptionBattleAuto.Get() && TryAnySkill()) return;
    AttackOrApproach();
}

void MainCharacter::UseSkill(int slot) {
    // The state check keeps a second skill from breaking into one that is under way.
    if (!CanAct() || IsSkillState(TypeState) || IsDead()) return;
    TargetCheck();
    if (TargetCharacter) TrySkill(slot);
}

void MainCharacter::MoveWayPoint(const Node& portal) {
    const Vec2 destination = portal.LocalPosition();
    IsForceMove = true;
    LinkStop();
    AnimationState(Config::TYPE_STATE::RUN);
    Face(destination);

    // Stops an earlier walk, whose completion would otherwise call NextStage as well.
    motion_.Kill();
    // Distance over speed keeps the pace the same for near and far portals: at a speed of 3, a
    // distance of 6 gets a duration of 2.
    motion_ = Tweens::MoveLocal(GetNode(), destination, Distance(Position(), destination) / Config::FORCE_MOVE_SPEED)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] {
                      IsForceMove = false;
                      HideCharacter();
                      InGameController::Instance().NextStage();
                  });
}

void MainCharacter::EndMoveWayPoint(bool hide) {
    motion_.Kill();
    IsForceMove = false;
    if (hide) HideCharacter();
}

int MainCharacter::MountedEquipment(Config::TYPE_EQUIPMENT type) const {
    return UserData<PlayerGoods>().GetUserMountEquipmentIdx(type);
}

void MainCharacter::OnCountered(CharacterBase& attacker) {
    // The chance is rolled only for NORMAL attackers, as the first test already turns the others
    // away.
    if (attacker.TypeCharacter != Config::TYPE_CHARACTER::NORMAL ||
        !Zun::Utility::CheckRate(CharacterMasterData.MonsterShockProb))
        return;
    attacker.AddBuff(
        {Config::TYPE_BUFF::NORMAL_MONSTER_SHOCK_PROB_PER_INCREMENT, 0, CharacterMasterData.MonsterShockTime, true});
}

void MainCharacter::OnHurt() {
    // Sends false as well as true. With a threshold of 0.25, 25 of 100 points shows the warning
    // and 26 takes it off.
    UnitScreens::ShowLowHpWarning(BattleRelated::ShareOf(CurrentHp, Hp) <= hpEffectPercent);
}

LinkHero* MainCharacter::LinkHeroAt(int slot) const {
    return ListLinkCharacter[slot].Get();
}

void MainCharacter::ShowFoeShields(bool show) {
    InGameController::Instance().AllEnemyChangeSkin(show ? Config::SPINE_SKIN_BLACK : Config::SPINE_SKIN_BASIC);
}
