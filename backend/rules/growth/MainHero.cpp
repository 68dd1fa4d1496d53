/*
 * Answers the requests about the main hero's level, the stats, the item list and the combat power.
 * Both level requests work out the whole price for a batch and pay it at once with Spend, then
 * count the quest by the levels gained. The reported power is the one figure taken from the game,
 * and HighestPower limits it.
 */
#include "backend/rules/Events.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/account/Mail.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/growth/Describe.h"
#include "backend/rules/growth/PowerCeiling.h"
#include "battle/formulas/BattleRelated.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"

namespace Backend {
namespace {

// Bounds the loop in LevelHero, which goes round once for each level.
constexpr int kMaxLevelsAtOnce = 1'000'000;

// The order is that of the build's stats, as LevelStat picks the key by the stat's position.
constexpr std::array<const char*, Build::kStats> kStatCapKeys{"c_akt_max_level",     "c_crt_prob_max_level",
                                                              "c_crt_dmg_max_level", "c_atk_speed_max_level",
                                                              "c_hp_max_level",      "c_hp_healing_max_level"};

void GetStats(Call& call) {
    call.reply.Set("Ability", DescribeStats(call.account.build));
}

void GetItems(Call& call) {
    Value list = Value::List();
    for (const auto& [index, count] : call.account.items) list.Add({{"Index", index}, {"Count", count}});
    call.reply.Set("ItemList", std::move(list));
}

void LevelHero(Call& call) {
    int& level = call.account.build.level;
    const int count = call.params.Int("Count", 1, kMaxLevelsAtOnce);
    // The highest level itself can be reached: with a maximum of 100, a hero at 98 may ask for 2
    // levels but not 3.
    Require(level + count <= BattleRelated::MainCharacterMaxLevel(), Result::NOT_CONDITION);
    std::uint64_t exp = 0;
    std::uint64_t gold = 0;
    // Sums the cost of leaving each level: from 10 with a count of 3, those of 10, 11 and 12. The
    // sums saturate, because one that wrapped round would turn a huge price into a small one.
    for (const int target = level + count; level < target; ++level) {
        exp = SaturatingAdd(exp, BattleRelated::CharacterLevelUpExp(level));
        gold = SaturatingAdd(gold, BattleRelated::CharacterLevelUpGold(level));
    }
    Spend(call, Goods(TYPE_GOODS::EXP, exp));
    Spend(call, Goods(TYPE_GOODS::GOLD, gold));
    CountTask(call.account, TYPE_QUEST::CHARACTER_LEVEL_UP, count);
    DeliverGiftBoxes(call);
    call.reply.Set("Level", level);
}

void LevelStat(Call& call) {
    const int stat = call.params.Int("Type", 1, Build::kStats) - 1;
    int& level = call.account.build.stats[stat];
    // The last press of a tenfold upgrade may ask for more levels than are left.
    const int count =
        std::min(call.params.Int("Count", 1, kMaxLevelsAtOnce), Zun::Define::Int(kStatCapKeys[stat]) - level);
    // With a cap of 100 and a level of 95, a "Count" of 10 becomes 5, and those 5 are what is paid
    // and counted. At the cap nothing is left and the request is refused.
    Require(count > 0, Result::NOT_CONDITION);

    const float discount = EventValue(call, TYPE_EVENT::CHRISTMAS_BUFF, 0);
    const auto type = static_cast<Config::TYPE_STAT_BASE>(stat);
    Spend(call, Goods(TYPE_GOODS::GOLD, BattleRelated::StatGold(type, level, count, discount)));
    level += count;
    // The upgrade quests must follow ATK_UPGRADE in the order of the stats, since the position is
    // added to it. The cast to TYPE_STAT_BASE above needs the same order.
    CountTask(call.account, static_cast<TYPE_QUEST>(ToInt(TYPE_QUEST::ATK_UPGRADE) + stat), count);
    call.reply.Set("Ability", DescribeStat(call.account.build, stat));
}

/// Rankings show the figure and the arena matches on it, so it is kept within what the build can reach.
void ReportPower(Call& call) {
    Build& build = call.account.build;
    const std::uint64_t reported = call.params.Amount("CombatPower");
    // A report of 500 against a ceiling of 400 is stored as 400 and logged, but not refused. The
    // ceiling comes from the build as it is now, so it must already hold the player's latest
    // upgrades.
    build.power = std::min(reported, HighestPower(build));
    if (build.power < reported)
        Log::Warning("Account {} reported a combat power of {}, above the {} that its build can reach", call.account.id,
                     reported, build.power);
}

const Endpoint kGetStats(Api::Named("GetUserAbilityData"), GetStats);
const Endpoint kGetItems(Api::Named("GetUserItemList"), GetItems);
const Endpoint kLevelHero(Api::Named("LevelHero"), LevelHero);
const Endpoint kLevelStat(Api::Named("LevelUpAbility"), LevelStat);
const Endpoint kReportPower(Api::Named("UpdateCombatPower"), ReportPower);

}  // namespace
}  // namespace Backend
