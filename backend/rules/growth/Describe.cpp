/*
 * Turns parts of an account into reply values and changes nothing, since accounts and builds come
 * in by const reference. Values are read at the time of the call, so a handler that changes the
 * build has to call these functions after the change. Slots and tiers without an entry of their
 * own still get a line with fallback values, which keeps the lists at a predictable length.
 */
#include "backend/rules/growth/Describe.h"

namespace Backend {

// Requests and replies count stats from 1, the build from 0: stat 0 goes out as "Type" 1, and
// LevelStat subtracts the 1 again.
Value DescribeStat(const Build& build, int stat) {
    return {{"Type", stat + 1}, {"Level", build.stats.at(stat)}};
}

Value DescribeStats(const Build& build) {
    Value list = Value::List();
    for (int stat = 0; stat < Build::kStats; ++stat) list.Add(DescribeStat(build, stat));
    return list;
}

Value DescribeHero(const Account& account, int index) {
    const Hero& hero = account.build.heroes.at(index);
    // Link heroes grow through their skills alone; a level of 1 tells the game that one is owned.
    const bool isMain = index == Config::MAIN_CHARACTER_IDX;
    return {{"Index", index},
            {"Level", isMain ? account.build.level : 1},
            {"EXP", isMain ? ValueOr(account.goods, TYPE_GOODS::EXP) : 0},
            {"CardCount", hero.cards},
            {"SkillLevel1", hero.skillLevels[0]},
            {"SkillLevel2", hero.skillLevels[1]},
            {"SkillLevel3", hero.skillLevels[2]},
            {"Skill", hero.linkSkill}};
}

Value DescribeHeroes(const Account& account) {
    Value list = Value::List();
    for (const auto& [index, hero] : account.build.heroes) list.Add(DescribeHero(account, index));
    return list;
}

Value DescribePieces(const std::map<int, Piece>& pieces) {
    Value list = Value::List();
    for (const auto& [index, piece] : pieces)
        list.Add({{"Index", index}, {"Count", piece.copies}, {"Level", piece.level}});
    return list;
}

Value DescribeWorn(const Build& build) {
    Value list = Value::List();
    for (int slot = 0; slot < Build::kEquipmentSlots; ++slot) {
        const int index = build.worn[slot];
        // An empty slot holds 0 and is listed too. ValueOr supplies a fallback piece for an index
        // that has no entry.
        list.Add({{"Type", slot + 1}, {"Index", index}, {"Level", ValueOr(build.equipment, index).level}});
    }
    return list;
}

Value DescribeLinks(const Build& build) {
    // Only the last slot is held back until it is opened. The levels that the other slots ask for
    // are not looked at here.
    const int listed = build.lastLinkSlotOpen ? Build::kLinkSlots : Build::kLinkSlots - 1;
    Value list = Value::List();
    for (int slot = 0; slot < listed; ++slot) {
        const int hero = build.links.Active()[slot];
        // 0 marks an empty slot and must not reach heroes.at, which throws for a hero that is not
        // there.
        list.Add({{"Slot", slot}, {"Index", hero}, {"Skill", hero == 0 ? 0 : build.heroes.at(hero).linkSkill}});
    }
    return list;
}

Value DescribeOptions(const Build& build, int shownAs) {
    Value list = Value::List();
    for (int tier = 1; tier <= build.tier; ++tier) {
        // A tier that has no option in this preset still gets its line, so a build at tier 3 lists
        // three and one at tier 0 none.
        const TierOption option = ValueOr(build.options.Active(), tier);
        list.Add({{"Slot", shownAs},
                  {"Index", tier},
                  {"Buff_Index", option.buff},
                  {"Tier", option.strength},
                  {"Value", option.value},
                  {"Lock", option.locked}});
    }
    return list;
}

void AppendPassives(Value& list, const Build& build, int preset) {
    for (const auto& [number, passive] : build.passives.all.at(preset))
        list.Add({{"Slot", preset},
                  {"Index", number},
                  {"HeroIndex", passive.hero},
                  {"Skill", passive.skill},
                  {"Tier", passive.grade}});
}

}  // namespace Backend
