/*
 * Drives one side's arena fighter from the snapshot in UserArenaData, which the overridden build,
 * level, stat and equipment getters read. Each fixed step advances the cooldowns and the link
 * clock, then goes on only if a target is found; a skill that starts ends the step before the
 * gauge check and the basic attack. The snapshot's arena tier bends healing, hit points and damage
 * taken.
 */
#include "battle/units/ArenaCharacter.h"

#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/Damage.h"
#include "battle/objects/CharacterObject.h"
#include "battle/units/ArenaLinkCharacter.h"
#include "engine/animation/Skeleton.h"
#include "framework/GameRoot.h"
#include "player/records/UserArenaData.h"
#include "player/store/RunningBattle.h"

void ArenaCharacter::Create(Config::TYPE_UNIT typeUnit, Game::Model::UserArenaData& arenaData) {
    // Comes first: the overrides below dereference this pointer, so it has to be valid before any
    // set-up reaches them.
    UserArenaData = &arenaData;
    Create(Config::MAIN_CHARACTER_IDX, typeUnit, Config::TYPE_CHARACTER_PART::ARENA, Config::TYPE_CHARACTER::NORMAL);
}

void ArenaCharacter::Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                            Config::TYPE_CHARACTER typeCharacter) {
    CharacterBase::Create(idx, typeUnit, typePart, typeCharacter);
    // The link heroes of the last fight are pooled, and may serve the other side by now.
    ListLinkCharacter = {};
    SetUp();
}

void ArenaCharacter::ResetArenaCharacter(Game::Model::UserArenaData& arenaData) {
    Create(TypeUnit, arenaData);
}

void ArenaCharacter::SyncData() {
    HeroCharacter::SyncData();
    SettingBattleArenaStat();
}

// A fight starts with every blow and skill still cooling down.
void ArenaCharacter::SettingBattleArenaStat() {
    AtkTime = 0;
    SkillCoolTime = {};
    SettingLinkCount(1);
    _originLinkTime = BattleRelated::BattleArenaFirstLink();
}

void ArenaCharacter::ShowAnimation() {
    HeroCharacter::ShowAnimation();
    ObjCharacter->Spine->SetFlipX(!IsAlly());
}

void ArenaCharacter::SyncMasterData(bool, Config::TYPE_BUFF) {
    const int tier = UserArenaData->ArenaTier;
    const uint64_t hpBefore = CurrentHp;
    // Everything is recomputed whatever was asked, since the tier factors below multiply in place
    // and would compound on a stat that still held its last result.
    CharacterBase::SyncMasterData(true);

    MasterData& stats = CharacterMasterData;
    stats.HpHealingDecrement *= 1 - BattleRelated::BattleArenaHpHealingDecrement(tier);
    stats.HpAtkHealingValue *= 1 - BattleRelated::BattleArenaHpStealDecrement(tier);
    stats.Hp = Hp = BattleRelated::Adjusted(Hp, static_cast<double>(Hp) * BattleRelated::BattleArenaHpIncrease(tier));
    // A higher maximum does not heal: 800 of 1000 stays 800 when the maximum becomes 1500, and is
    // cut to 600 when it becomes 600.
    CurrentHp = std::min(hpBefore, Hp);
}

void ArenaCharacter::FixedUpdate() {
    if (!CanAct()) return;
    CoolTime();
    LinkCoolTime();
    if (!FindTarget() || TryAnySkill()) return;
    FillGaugeWhenDue();
    AttackOrApproach();
}

void ArenaCharacter::LinkCoolTime() {
    if (IsDead() || LinkAble) return;
    // Once full, the clock is held at the interval, so the gauge stays due through steps that end
    // early for want of a target.
    _linkTime = _linkTime < _originLinkTime ? _linkTime + Time::Delta() : _originLinkTime;
    const float share = _originLinkTime == 0 ? 0 : std::clamp(_linkTime / _originLinkTime, 0.f, 1.f);
    RunningBattle& user = UserData<RunningBattle>();
    (IsAlly() ? user.UILinkBarPercent : user.UIBattleBarPVPCharacterLinkCurrent).Set(share);
}

void ArenaCharacter::FillGaugeWhenDue() {
    if (_linkTime < _originLinkTime) return;
    UpdateLinkCount();
    // If the new count has not made the link ready, the same interval runs again.
    if (LinkAble) _originLinkTime = UserArenaData->NextLinkIntervalSec;
    _linkTime = 0;
}

uint64_t ArenaCharacter::DamageTaken(uint64_t damage) const {
    return BattleRelated::ReducedDamage(HeroCharacter::DamageTaken(damage),
                                        BattleRelated::BattleArenaDamageDecrement(UserArenaData->ArenaTier));
}

PlayerBuild& ArenaCharacter::Build() const {
    return *UserArenaData;
}

int ArenaCharacter::HeroLevel() const {
    return UserArenaData->Level;
}

int ArenaCharacter::StatLevel(Config::TYPE_STAT_BASE type) const {
    const Game::Model::UserArenaData& build = *UserArenaData;
    // The order must follow the numbers of TYPE_STAT_BASE, as the type is the index; at() throws
    // for one outside the list.
    const std::array levels{build.StatAtkLevel,      build.StatCrtProbLevel, build.StatCrtDmgLevel,
                            build.StatAtkSpeedLevel, build.StatHPLevel,      build.StatHPHealingSecLevel};
    return levels.at(Config::ToInt(type));
}

int ArenaCharacter::MountedEquipment(Config::TYPE_EQUIPMENT type) const {
    return UserArenaData->GetUserMountEquipmentIdx(type);
}

LinkHero* ArenaCharacter::LinkHeroAt(int slot) const {
    return ListLinkCharacter[slot].Get();
}
