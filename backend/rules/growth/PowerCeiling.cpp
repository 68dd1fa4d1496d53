#include "backend/rules/growth/PowerCeiling.h"

#include <algorithm>

#include "backend/rules/Call.h"

#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/Damage.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SkillTables.h"

namespace Backend {
namespace {

using Config::TYPE_BUFF;
using Config::TYPE_STAT_BASE;

/// Buffs summed in another order than the game's may differ in the last place of a float.
constexpr std::uint64_t kRoundingSlackDivisor = 1000;

/// Buff totals by kind. Only gains are counted, so that no source can pull the ceiling down.
class Buffs {
public:
    void Add(int buff, float value) {
        if (buff > 0 && buff < kKinds && value > 0) totals_[buff] += value;
    }
    /// Keeps, for each kind, the larger of the two totals: sources of which only one preset is in use at a time.
    void TakeHigher(const Buffs& other) {
        for (int buff = 0; buff < kKinds; ++buff) totals_[buff] = std::max(totals_[buff], other.totals_[buff]);
    }
    void Include(const Buffs& other) {
        for (int buff = 0; buff < kKinds; ++buff) totals_[buff] += other.totals_[buff];
    }
    /// The total, capped as the game caps it.
    float Total(TYPE_BUFF buff) const {
        const float sum = totals_[Config::ToInt(buff)];
        const float max = BattleRelated::GetBuffMaxValue(buff);
        return max == 0 ? sum : std::min(sum, max);
    }

private:
    static constexpr int kKinds = Config::ToInt(TYPE_BUFF::ATTRIBUTE_DECREMENT_DMG_PER_DECREMENT) + 1;
    std::array<float, kKinds> totals_{};
};

int SkillLevel(const Build& build, int hero, int slot) {
    const auto found = build.heroes.find(hero);
    return found == build.heroes.end() ? 0 : found->second.skillLevels.at(slot);
}

Zun::CharacterSkillData SkillOf(int hero, int slot) {
    return GetTable<Zun::CharacterSkill>().GetData(GetTable<Zun::Character>().GetData(hero).GetSkillIdx(slot));
}

/// What a hero's own skills give, whether or not the hero's level has opened them.
void AddSkillBuffs(Buffs& buffs, const Build& build, int hero) {
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        const Zun::CharacterSkillData skill = SkillOf(hero, slot);
        buffs.Add(skill.buff_id, BattleRelated::SkillBuff(skill, SkillLevel(build, hero, slot)));
    }
}

void AddMainHeroBuffs(Buffs& buffs, const Build& build) {
    const Zun::CharacterData hero = GetTable<Zun::Character>().GetData(Config::MAIN_CHARACTER_IDX);
    for (int index = 0; index < Config::PASSIVE_BUFF_COUNT; ++index)
        buffs.Add(hero.GetBuffIdx(index), hero.GetBuffValue(index));
    AddSkillBuffs(buffs, build, Config::MAIN_CHARACTER_IDX);
}

void AddGearBuffs(Buffs& buffs, const Build& build) {
    for (const int worn : build.worn) {
        if (worn == 0) continue;
        const Zun::EquipmentData row = GetTable<Zun::Equipment>().GetData(worn);
        const int level = ValueOr(build.equipment, worn).level;
        buffs.Add(row.equip_idx, BattleRelated::EquipBuff(row, level));
        for (int option = 0; option < Config::EQUIPMENT_OPTION_COUNT; ++option)
            buffs.Add(row.GetBuffIdx(option), BattleRelated::EquipEffectBuff(row, option, level));
    }
    for (const auto& [index, soul] : build.souls) {
        const Zun::SoulData row = GetTable<Zun::Soul>().GetData(index);
        buffs.Add(row.buff_idx, BattleRelated::SoulBuff(row, soul.level));
    }
}

/// The link heroes on the field lend the hero their skills' buffs.
Buffs LinkBuffs(const Build& build, const std::array<int, Build::kLinkSlots>& slots) {
    Buffs buffs;
    for (const int hero : slots)
        if (hero != 0) AddSkillBuffs(buffs, build, hero);
    return buffs;
}

Buffs TierBuffs(const std::map<int, TierOption>& options) {
    Buffs buffs;
    for (const auto& [tier, option] : options) buffs.Add(option.buff, option.value);
    return buffs;
}

Buffs PassiveBuffs(const Build& build, const std::map<int, Passive>& passives) {
    Buffs buffs;
    for (const auto& [number, passive] : passives) {
        // The last digit of a skill's id is its number on the card.
        const int slot = passive.skill % 10 - 1;
        if (slot < 0 || slot >= Config::SKILL_COUNT) continue;
        const Zun::CharacterSkillData skill = GetTable<Zun::CharacterSkill>().GetData(passive.skill);
        const float grade = GetTable<Zun::Arousal_Passive_Prop>().GetData(passive.grade).value;
        buffs.Add(skill.buff_id,
                  BattleRelated::SkillBuff(skill, SkillLevel(build, passive.hero, slot)) * std::max(grade, 0.f));
    }
    return buffs;
}

/// The highest total of each kind over the presets.
template <class Setup, class Sum>
Buffs HighestOverPresets(const Presets<Setup>& presets, Sum sum) {
    Buffs highest;
    for (const Setup& setup : presets.all) highest.TakeHigher(sum(setup));
    return highest;
}

Buffs AllBuffs(const Build& build) {
    Buffs buffs;
    AddMainHeroBuffs(buffs, build);
    AddGearBuffs(buffs, build);
    buffs.Include(HighestOverPresets(build.links, [&](const auto& slots) { return LinkBuffs(build, slots); }));
    buffs.Include(HighestOverPresets(build.options, TierBuffs));
    buffs.Include(HighestOverPresets(build.passives, [&](const auto& cells) { return PassiveBuffs(build, cells); }));
    return buffs;
}

/// How many times over the advancement tier grants the level's "atk" or "hp".
double TierMultiplier(const Build& build, std::string_view stat) {
    return build.tier == 0 ? 1 : Zun::Define::Int(fmt::format("advancement_stats_{}_{}", stat, build.tier));
}

std::uint64_t Raised(const Build& build, TYPE_STAT_BASE stat, float share, float flat, double fromLevel) {
    const std::uint64_t base = BattleRelated::StatValue(stat, build.stats.at(Config::ToInt(stat)));
    return BattleRelated::Adjusted(base, static_cast<double>(base) * share + flat + fromLevel);
}

/// The damage of all hits of the link skills, over the link slots of the strongest preset.
double LinkSkillDamage(const Build& build) {
    double highest = 0;
    for (const auto& slots : build.links.all) {
        double damage = 0;
        for (const int hero : slots) {
            const auto found = build.heroes.find(hero);
            if (hero == 0 || found == build.heroes.end()) continue;
            const int slot = std::clamp(found->second.linkSkill - 1, 0, Config::SKILL_COUNT - 1);
            const Zun::CharacterSkillData skill = SkillOf(hero, slot);
            damage += BattleRelated::SkillDmgPer(skill, SkillLevel(build, hero, slot)) * skill.hit_count;
        }
        highest = std::max(highest, damage);
    }
    return highest;
}

}  // namespace

std::uint64_t HighestPower(const Build& build) {
    using enum TYPE_BUFF;
    const Buffs buffs = AllBuffs(build);
    const Zun::CharacterLevelData level = BattleRelated::CharacterLevelData(build.level);
    const std::uint64_t attack = Raised(build, TYPE_STAT_BASE::ATK, buffs.Total(ATK_PER_INCREMENT),
                                        buffs.Total(ATK_INCREMENT), level.atk_increase * TierMultiplier(build, "atk"));
    const std::uint64_t health = Raised(build, TYPE_STAT_BASE::HP, buffs.Total(MAX_HP_PER_INCREMENT),
                                        buffs.Total(MAX_HP_INCREMENT), level.hp_increase * TierMultiplier(build, "hp"));
    const std::uint64_t healing =
        Raised(build, TYPE_STAT_BASE::HP_HEALING_SEC, buffs.Total(SEC_HP_HEALING_PER_INCREMENT),
               buffs.Total(SEC_HP_HEALING_INCREMENT), level.hp_healing_sec_increase);
    const float criticalDamage = level.crt_dmg_increase +
                                 BattleRelated::StatValuePercent(TYPE_STAT_BASE::CRT_DMG, build.stats.at(2)) +
                                 buffs.Total(CRT_DMG_PER_INCREMENT);

    std::uint64_t power = SaturatingAdd(SaturatingAdd(attack, health), healing);
    power = SaturatingAdd(power, Saturate<std::uint64_t>(Zun::Define::Float("power_critical") * criticalDamage));
    power = SaturatingAdd(power, Saturate<std::uint64_t>(Zun::Define::Float("power_link") * LinkSkillDamage(build)));
    return SaturatingAdd(power, power / kRoundingSlackDivisor + 1);
}

}  // namespace Backend
