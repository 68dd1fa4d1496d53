// CharacterBase: from stat levels, hero level and standing buffs to the final stats.

#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/Damage.h"
#include "battle/units/CharacterBase.h"
#include "engine/core/Saturate.h"
#include "framework/GameRoot.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGrowth.h"
#include "tables/rows/Define.h"

using Config::TYPE_STAT_BASE;
using enum Config::TYPE_BUFF;

namespace {

/// A stat that is simply the total of one kind of buff.
struct PlainStat {
    // Selects the buff whose total is copied unchanged into the field below.
    Config::TYPE_BUFF buff;
    // A pointer to member lets one loop fill fields of different names; the field must be a float.
    float MasterData::*stat;
};

// Both SyncAll and SyncOne walk this table, so a new plain stat needs only a row here. A buff that
// SyncOne's switch handles returns before the table is reached, so a row for it would take effect
// in SyncAll only.
constexpr PlainStat kPlainStats[] = {
    {DOUBLE_ATK_PROB_PER_INCREMENT, &MasterData::DoubleProb},
    {DOUBLE_ATK_DMG_PER_INCREMENT, &MasterData::DoubleDmg},
    {SPLASH_ATK_PROB_PER_INCREMENT, &MasterData::SplashProb},
    {SPLASH_ATK_DMG_PER_INCREMENT, &MasterData::SplashDmg},
    {COUNTER_ATK_PROB_PER_INCREMENT, &MasterData::CounterProb},
    {COUNTER_ATK_DMG_PER_INCREMENT, &MasterData::CounterDmg},
    {TARGET_HP_HEALING_PROB_PER_DECREMENT, &MasterData::HpHealingDecrementProb},
    {TARGET_HP_HEALING_DECREMENT_TIME_INCREMENT, &MasterData::HpHealingDecrementTime},
    {TARGET_HP_HEALING_DECREMENT_PER_INCREMENT, &MasterData::HpHealingDecrement},
    {HP_ATK_HEALING_PROB_PER_INCREMENT, &MasterData::HpAtkHealingProb},
    {HP_ATK_HEALING_VALUE_PER_INCREMENT, &MasterData::HpAtkHealingValue},
    {GOLD_ADD_PER_INCREMENT, &MasterData::GoldAdd},
    {EXP_ADD_PER_INCREMENT, &MasterData::ExpAdd},
    {ATTRIBUTE_DMG_PER_INCREMENT, &MasterData::AttributeDmgValue},
    {DMG_PER_DECREMENT, &MasterData::DmgDecrementValue},
    {NORMAL_MONSTER_MOVE_SPEED_PROB_PER_DECREMENT, &MasterData::MonsterMoveSpeedProb},
    {NORMAL_MONSTER_MOVE_SPEED_PER_DECREMENT, &MasterData::MonsterMoveSpeedValue},
    {NORMAL_MONSTER_SHOCK_PROB_PER_INCREMENT, &MasterData::MonsterShockProb},
    {SHORT_MONSTER_HP_PER_DECREMENT, &MasterData::ShortMonsterHpPerDecrement},
    {SHORT_MONSTER_ATK_PER_DECREMENT, &MasterData::ShortMonsterAtkPerDecrement},
    {LONG_MONSTER_HP_PER_DECREMENT, &MasterData::LongMonsterHpPerDecrement},
    {LONG_MONSTER_ATK_PER_DECREMENT, &MasterData::LongMonsterAtkPerDecrement},
    {BOSS_MONSTER_HP_PER_DECREMENT, &MasterData::BossMonsterHpPerDecrement},
    {BOSS_MONSTER_ATK_PER_DECREMENT, &MasterData::BossMonsterAtkPerDecrement},
    {SCROLL_INVINCIBILITY_TIME, &MasterData::ScrollInvincibilityTime},
    {ATK_DMG_INCREMENT_TO_ATTACK_LINK_CHARACTER, &MasterData::AtkDmgIncrementToAttackLinkCharacter},
    {ATTRIBUTE_DECREMENT_DMG_PER_DECREMENT, &MasterData::AttributeDecrementDmgPerDecrement},
};

/// `base`, raised by a share of itself, by a flat buff and by what the hero's level gives.
uint64_t Raised(uint64_t base, float share, float flat, double fromLevel) {
    // The base is widened to double first, since a product with a float would otherwise be worked
    // out in float and lose digits in large stats. A base of 1000 with a share of 0.25, a flat 50
    // and 30 from the level hands Adjusted a change of 330.
    return BattleRelated::Adjusted(base, static_cast<double>(base) * share + flat + fromLevel);
}

/// How many times over the advancement tier grants the level's "atk" or "hp".
double TierMultiplier(const PlayerBuild& build, std::string_view stat) {
    // Tier 0 has no entry to look up and counts as 1. For others the key is built from stat and
    // tier, such as "advancement_stats_atk_2", so each tier needs an entry for both "atk" and
    // "hp".
    const int tier = Config::ToInt(build.AdvancementTier);
    return tier == 0 ? 1 : Zun::Define::Int(fmt::format("advancement_stats_{}_{}", stat, tier));
}

}  // namespace

// A const method that still hands out the user's own build by mutable reference: changes made
// through it reach the stored data.
PlayerBuild& CharacterBase::Build() const {
    return UserData<PlayerBuild>();
}

int CharacterBase::HeroLevel() const {
    return UserData<PlayerGrowth>().Level.Get();
}

int CharacterBase::StatLevel(TYPE_STAT_BASE type) const {
    return UserData<PlayerGrowth>().GetUserStat(type);
}

// Fills the inputs only, namely the table rows and StatData. The final stats appear once
// SyncMasterData has run over them.
void CharacterBase::SettingCharacterStat() {
    SettingCharacterRow(true);
    // The range includes START and excludes END, and the enumerators between must have consecutive
    // values.
    for (int type = Config::ToInt(TYPE_STAT_BASE::START); type < Config::ToInt(TYPE_STAT_BASE::END); ++type)
        SettingBaseStat(static_cast<TYPE_STAT_BASE>(type));
}

// Replaces the character row and every skill slot, so a reused unit keeps no skill of its former
// self.
void CharacterBase::SettingCharacterRow(bool withSkills) {
    CharacterData = Zun::GetTable<Zun::Character>().GetData(Idx);
    TypeAttack = static_cast<Config::TYPE_ATTACK>(CharacterData.atk_type);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        // Without skills each slot asks for skill 0 and receives an empty row, which the rest of
        // the class recognises by its idx of 0.
        const int skill = withSkills ? CharacterData.GetSkillIdx(slot) : 0;
        SkillDatas[slot] = skill == 0 ? Zun::CharacterSkillData{} : Zun::GetTable<Zun::CharacterSkill>().GetData(skill);
    }
}

// The two lambdas put off the table lookup until a type matches, so a type without a field here
// costs nothing and changes nothing. Critical chance and damage are kept as shares, the others as
// amounts.
void CharacterBase::SettingBaseStat(TYPE_STAT_BASE type) {
    const auto amount = [&] { return BattleRelated::StatValue(type, StatLevel(type)); };
    const auto share = [&] { return BattleRelated::StatValuePercent(type, StatLevel(type)); };
    if (type == TYPE_STAT_BASE::ATK) StatData.Atk = amount();
    if (type == TYPE_STAT_BASE::CRT_PROB) StatData.CrtProb = share();
    if (type == TYPE_STAT_BASE::CRT_DMG) StatData.CrtDmg = share();
    if (type == TYPE_STAT_BASE::ATK_SPEED) StatData.AtkSpeed = amount();
    if (type == TYPE_STAT_BASE::HP) StatData.Hp = amount();
    if (type == TYPE_STAT_BASE::HP_HEALING_SEC) StatData.HpHealing = amount();
}

// With isAll set, buff is ignored. Otherwise only the stats that depend on that one buff are
// worked out again.
void CharacterBase::SyncMasterData(bool isAll, Config::TYPE_BUFF buff) {
    isAll ? SyncAll() : SyncOne(buff);
}

// Rebuilds the stats from StatData, the hero's level and the buff totals, never from earlier
// results, so running it twice does not stack bonuses.
void CharacterBase::SyncAll() {
    for (const auto& [buff, stat] : kPlainStats) CharacterMasterData.*stat = GetTotalBuff(buff);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot)
        CharacterMasterData.SkillRange[slot] = Saturate<uint32_t>(SkillDatas[slot].range);
    // Also refreshes the skill damage, which is why SyncSkillDamage is not in this list.
    SyncAttack();
    SyncCritChance();
    SyncCritDamage();
    SyncSkillCooldowns();
    SyncHitPoints();
    SyncRegeneration();
    // A full sync drops the fraction of the bonus, so 2.7 counts as 2; SyncOne passes the total as
    // it is.
    SyncMoveSpeed(std::trunc(GetTotalBuff(MOVE_SPEED_INCREMENT)));
    SyncAttackSpeed();
    SyncStunTime();
}

// The share and the flat buff of a stat lead to the same step, because that step reads both totals
// again.
void CharacterBase::SyncOne(Config::TYPE_BUFF buff) {
    switch (buff) {
        case ATK_PER_INCREMENT:
        case ATK_INCREMENT: return SyncAttack();
        case CRT_PROB_PER_INCREMENT: return SyncCritChance();
        case CRT_DMG_PER_INCREMENT: return SyncCritDamage();
        case ATK_SPEED_INCREMENT:
        case ATK_SPEED_PER_INCREMENT: return SyncAttackSpeed();
        case MOVE_SPEED_INCREMENT: return SyncMoveSpeed(GetTotalBuff(buff));
        case MAX_HP_PER_INCREMENT:
        case MAX_HP_INCREMENT: return SyncHitPoints();
        case SEC_HP_HEALING_PER_INCREMENT:
        case SEC_HP_HEALING_INCREMENT: return SyncRegeneration();
        case ALL_SKILL_DMG_PER_INCREMENT: return SyncSkillDamage();
        case ALL_SKILL_COOLTIME_PER_DECREMENT: return SyncSkillCooldowns();
        case NORMAL_MONSTER_SHOCK_SEC_INCREMENT: return SyncStunTime();
        case REBIRTH_STONE_ADD_PER_INCREMENT: CharacterMasterData.RebirthAdd = GetTotalBuff(buff); return;
        default: break;
    }
    // Reached only by buffs without a case above. One that is not in the table either changes
    // nothing.
    for (const PlainStat& plain : kPlainStats) {
        if (plain.buff == buff) CharacterMasterData.*plain.stat = GetTotalBuff(buff);
    }
}

// The level's attack is multiplied by the tier before it is added: 100 from the level with a
// multiplier of 3 adds 300, untouched by the share buff, which applies to the base alone.
void CharacterBase::SyncAttack() {
    const double fromLevel =
        BattleRelated::CharacterLevelData(HeroLevel()).atk_increase * TierMultiplier(Build(), "atk");
    CharacterMasterData.Atk =
        Raised(StatData.Atk, GetTotalBuff(ATK_PER_INCREMENT), GetTotalBuff(ATK_INCREMENT), fromLevel);
    // Must come after Atk is stored, because the skill damage is derived from the final attack.
    SyncSkillDamage();
}

void CharacterBase::SyncCritChance() {
    const float fromLevel = BattleRelated::CharacterLevelData(HeroLevel()).crt_prob_increase;
    // A chance is capped at certainty: 0.1 from the level, 0.35 from the stat and 0.7 from buffs
    // make 1.15, which is stored as 1.
    CharacterMasterData.CrtProb = std::min(fromLevel + StatData.CrtProb + GetTotalBuff(CRT_PROB_PER_INCREMENT), 1.f);
}

void CharacterBase::SyncCritDamage() {
    const float fromLevel = BattleRelated::CharacterLevelData(HeroLevel()).crt_dmg_increase;
    // Unlike the chance, the critical damage has no upper bound.
    CharacterMasterData.CrtAtkPerDmg = fromLevel + StatData.CrtDmg + GetTotalBuff(CRT_DMG_PER_INCREMENT);
}

// Reads the stored Atk, so after a change of attack it must run last, as in SyncAttack. It can run
// alone when just the skill damage buff changes.
void CharacterBase::SyncSkillDamage() {
    MasterData& stats = CharacterMasterData;
    // Skill levels belong to the user's card with this Idx, not to the unit.
    const auto card = Build().GetUserCard(Idx);
    stats.OriginSkillDmg = GetTotalBuff(ALL_SKILL_DMG_PER_INCREMENT);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot)
        stats.SkillAtk[slot] = SkillDamage(static_cast<double>(stats.Atk), slot, card->GetSkillLevel(slot));
}

uint64_t CharacterBase::SkillDamage(double atk, int skillSlotIdx, int skillLevel) const {
    // The skill's share comes on top of one plain attack, and the buff then scales the sum. With
    // atk 100, a share of 1.5 and a buff of 0.2, this gives 250 and then 300.
    const double damage = atk * BattleRelated::SkillDmgPer(SkillDatas.at(skillSlotIdx), skillLevel) + atk;
    return Saturate<uint64_t>(damage + damage * GetTotalBuff(ALL_SKILL_DMG_PER_INCREMENT));
}

// The total keeps its sign: a buff shortens the cooldowns by being negative.
void CharacterBase::SyncSkillCooldowns() {
    MasterData& stats = CharacterMasterData;
    // A cooldown of 10 with a total of -0.2 becomes 10 + 10 * -0.2 = 8.
    stats.OriginSkillCoolTime = GetTotalBuff(ALL_SKILL_COOLTIME_PER_DECREMENT);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot)
        stats.SkillCoolTime[slot] = SkillDatas[slot].cooltime + SkillDatas[slot].cooltime * stats.OriginSkillCoolTime;
}

void CharacterBase::SyncHitPoints() {
    const double fromLevel = BattleRelated::CharacterLevelData(HeroLevel()).hp_increase * TierMultiplier(Build(), "hp");
    Hp = Raised(StatData.Hp, GetTotalBuff(MAX_HP_PER_INCREMENT), GetTotalBuff(MAX_HP_INCREMENT), fromLevel);
    // Health falls with a lower maximum but does not rise with a higher one. At 800 of 1000, a new
    // maximum of 700 leaves 700, while one of 1200 leaves 800.
    CurrentHp = std::min(CurrentHp, Hp);
    CharacterMasterData.Hp = Hp;
}

// Built like the hit points, except that the advancement tier does not multiply the level's part.
void CharacterBase::SyncRegeneration() {
    SecHp =
        Raised(StatData.HpHealing, GetTotalBuff(SEC_HP_HEALING_PER_INCREMENT), GetTotalBuff(SEC_HP_HEALING_INCREMENT),
               BattleRelated::CharacterLevelData(HeroLevel()).hp_healing_sec_increase);
    CharacterMasterData.SecHp = SecHp;
}

void CharacterBase::SyncMoveSpeed(float bonus) {
    // A standard of 0 gives a unit that does not move, and avoids a division by zero. With a basic
    // speed of 100, a bonus of 20 and a standard of 50 the result is 2.4.
    MoveSpeed = MoveSpeedStandard == 0 ? 0 : (MoveSpeedBasic + bonus) / MoveSpeedStandard;
    // The raw bonus is kept beside the resulting speed.
    CharacterMasterData.OriginMoveSpeed = bonus;
    CharacterMasterData.MoveSpeed = MoveSpeed;
}

void CharacterBase::SyncAttackSpeed() {
    const auto fromLevel = static_cast<float>(BattleRelated::CharacterLevelData(HeroLevel()).atk_speed_increase);
    const float base = AtkSpeedBasic + static_cast<float>(StatData.AtkSpeed);
    // Both buffs are added as points, the PER one too; neither scales the base. A base of 120 with
    // buffs of 10 and 5 and 15 from the level makes 150.
    const float speed = GetTotalBuff(ATK_SPEED_INCREMENT) + (GetTotalBuff(ATK_SPEED_PER_INCREMENT) + base) + fromLevel;
    CharacterMasterData.OriginAtkSpeed = Saturate<uint32_t>(speed);
    // Turns points into the time between two attacks, so more points mean a shorter wait: a
    // standard of 300 over 150 points gives 2. The floor of 1 keeps the divisor from being zero.
    AtkSpeed = AtkSpeedStandard / static_cast<float>(std::max(CharacterMasterData.OriginAtkSpeed, 1u));
    // Setting AtkTime to the full interval makes the next basic attack ready at once, also when a
    // buff changes the speed during a battle.
    CharacterMasterData.AtkSpeed = AtkTime = AtkSpeed;
}

void CharacterBase::SyncStunTime() {
    // The buff lengthens the default time by an amount; it is not a share of it.
    CharacterMasterData.MonsterShockTime =
        BattleRelated::ParalysisTimeDefault() + GetTotalBuff(NORMAL_MONSTER_SHOCK_SEC_INCREMENT);
}
