// MainCharacter: what the player improves while the battle runs.

#include "battle/units/MainCharacter.h"
#include "engine/reactive/Timer.h"
#include "framework/GameRoot.h"
#include "player/store/PlayerGrowth.h"

using Config::TYPE_BUFF;

namespace {

/// The kind of buff whose sync takes a base stat in.
TYPE_BUFF BuffBearingOn(Config::TYPE_STAT_BASE type) {
    using enum Config::TYPE_STAT_BASE;
    // SyncMasterData is told what to renew by a kind of buff, so a raised stat is passed on as the
    // kind that covers it: HP becomes MAX_HP_INCREMENT. A stat without a case gives NONE.
    switch (type) {
        case ATK: return TYPE_BUFF::ATK_INCREMENT;
        case CRT_PROB: return TYPE_BUFF::CRT_PROB_PER_INCREMENT;
        case CRT_DMG: return TYPE_BUFF::CRT_DMG_PER_INCREMENT;
        case ATK_SPEED: return TYPE_BUFF::ATK_SPEED_INCREMENT;
        case HP: return TYPE_BUFF::MAX_HP_INCREMENT;
        case HP_HEALING_SEC: return TYPE_BUFF::SEC_HP_HEALING_INCREMENT;
        default: return TYPE_BUFF::NONE;
    }
}

void SetCombatPower(const MainCharacter& hero) {
    UserData<PlayerGrowth>().SetCombatPower(hero.CharacterMasterData);
}

}  // namespace

// Can be called again at any level, since open slots are skipped. A jump over several levels opens
// all that it reached: at level 20, slots that open at 10 and at 20 both open.
void MainCharacter::OpenSkill() {
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        if (IsSkillOpened(slot) || HeroLevel() < SkillOpenLevel(slot)) continue;
        SkillDatas[slot] = Zun::GetTable<Zun::CharacterSkill>().GetData(CharacterData.GetSkillIdx(slot));
        AddSkillBuff(slot);
    }
}

void MainCharacter::ApplyUpgradeStat(Config::TYPE_STAT_BASE type) {
    SettingBaseStat(type);
    SyncMasterData(false, BuffBearingOn(type));
    // Comes last because the power is worked out from CharacterMasterData, which the sync has just
    // renewed.
    SetCombatPower(*this);
}

void MainCharacter::EquipmentLevelUp(Config::TYPE_EQUIPMENT type) {
    // An index of 0 means there are no buffs to renew here, but the combat power is set either
    // way.
    if (MountedEquipment(type) != 0) {
        RefreshBuffs(EQUIP, [this] { SettingEquipBuffs(); });
        SyncLinkHeroes();
    }
    SetCombatPower(*this);
}

void MainCharacter::EquipmentMount(Config::TYPE_EQUIPMENT typeEquipment) {
    // The equipment buffs are renewed together, whichever type was mounted. The type only decides
    // whether the hero's look changes.
    RefreshBuffs(EQUIP, [this] { SettingEquipBuffs(); });
    SyncLinkHeroes();
    if (typeEquipment == Config::TYPE_EQUIPMENT::WEAPON) SetCharacterSkin();
    AnimateHpBar(false);
    SetCombatPower(*this);
}

void MainCharacter::ApplySoul() {
    RefreshBuffs(SOUL, [this] { SettingSoulBuffs(); });
    SetCombatPowerSoon();
}

void MainCharacter::SoulLevelUp() {
    ApplySoul();
    SyncLinkHeroes();
}

void MainCharacter::SkillLevelUpgrade() {
    // The sync names the one kind of buff that skill levels bear on here, instead of asking for
    // all.
    RefreshBuffs(SKILL, [this] { SettingSkillBuffs(); });
    SyncMasterData(false, TYPE_BUFF::ALL_SKILL_DMG_PER_INCREMENT);
}

void MainCharacter::AdvancementTierOption() {
    SettingAdvancementBuffs();
    // The tier's buffs are set before this full sync, and the link heroes and the combat power
    // follow it.
    SyncMasterData(true);
    SyncLinkHeroes();
    SetCombatPower(*this);
}

void MainCharacter::SetCombatPowerSoon() {
    constexpr double kDelay = 1;
    // The timer belongs to the session, which may outlast the hero, so WhileAlive guards the
    // captured pointer. The power is worked out from the stats as they stand when the timer fires,
    // not when it was started.
    Timer::After(GameRoot::Instance().Session(), kDelay, WhileAlive(this, [this] { SetCombatPower(*this); }));
}
