#include "backend/rules/GameDay.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/battle/Stages.h"
#include "battle/formulas/BattleRelated.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/StageTables.h"

namespace Backend {
namespace {

using Config::TYPE_DUNGEON;

Stack Tickets(std::uint64_t count) {
    return Item(Zun::Define::Int("equip_dungeon_ticket"), count);
}

void ReplyWithTickets(Call& call) {
    call.reply.Set("Count", Held(call.account, TYPE_ITEM::ITEM, Tickets(0).index));
}

Value DescribeFloors(const DungeonProgress& progress, TYPE_DUNGEON kind) {
    Value floors = Value::List();
    if (kind == TYPE_DUNGEON::EQUIPMENT)
        for (const auto& [floor, stage] : progress.equipmentStages) floors.Add({{"Floor", floor}, {"Stage", stage}});
    if (kind == TYPE_DUNGEON::DEFENSE && progress.defenseFloor > 0)
        floors.Add({{"Floor", progress.defenseFloor}, {"Stage", 0}});
    return floors;
}

void GetDungeon(Call& call) {
    // The game stores the tickets from the reply whatever its result.
    ReplyWithTickets(call);
    const auto kind = call.params.Enum("Type", TYPE_DUNGEON::EQUIPMENT, TYPE_DUNGEON::PVP);
    Season season;
    if (kind == TYPE_DUNGEON::DEFENSE)
        season = Season::Numbered(call.account.dungeons.season.number, Tuning::kDungeonSeasonDays);
    if (kind == TYPE_DUNGEON::PVP) season.end = Season::At(call.now, Tuning::kArenaSeasonDays).end;
    call.reply.Merge({{"Type", kind},
                      {"DungeonSeason", season.number},
                      {"RemainingSeconds", SecondsUntil(season.end, call.now)},
                      {"DungeonInfo", DescribeFloors(call.account.dungeons, kind)}});
}

bool IsCleared(const DungeonProgress& progress, const Zun::DungeonData& row) {
    if (row.idx == ToInt(TYPE_DUNGEON::DEFENSE)) return row.floor <= progress.defenseFloor;
    return row.stage <= ValueOr(progress.equipmentStages, row.floor);
}

/// Defense floors open one by one. An equipment floor opens whole, once the last stage below it is cleared.
bool IsOpen(const DungeonProgress& progress, const Zun::DungeonData& row) {
    return std::ranges::all_of(GetTable<Zun::Dungeon>().DataList(), [&](const Zun::DungeonData& other) {
        return other.idx != row.idx || other.floor != row.floor - 1 || IsCleared(progress, other);
    });
}

void RecordClear(DungeonProgress& progress, const Zun::DungeonData& row, std::uint64_t remainingHp) {
    if (row.idx == ToInt(TYPE_DUNGEON::EQUIPMENT)) {
        progress.equipmentStages[row.floor] = std::max(progress.equipmentStages[row.floor], row.stage);
        return;
    }
    const std::uint64_t fullHp = BattleRelated::StatValue(Config::TYPE_STAT_BASE::HP, row.object_hp_lv);
    std::tie(progress.defenseFloor, progress.defenseHp) = std::max(std::pair(progress.defenseFloor, progress.defenseHp),
                                                                   std::pair(row.floor, std::min(remainingHp, fullHp)));
}

Stacks RollRewards(Random& random, const Zun::DungeonData& row, int runs) {
    Stacks rewards;
    for (int run = 0; run < runs; ++run) {
        Gather(rewards, Goods(TYPE_GOODS::GOLD, row.d_gold));
        Gather(rewards, Goods(TYPE_GOODS::EXP, row.d_exp));
        for (const Zun::DropSlot& slot : row.Drops())
            if (Succeeds(random, slot.prob)) Gather(rewards, ToStack(slot.reward));
    }
    return rewards;
}

/// What the bonus monsters that the request lists have left behind.
Stacks RollBonuses(Call& call, const Zun::DungeonData& row, int runs) {
    int killsLeft = std::max(row.clear_cnt, row.skip_reward_cnt) * runs;
    Stacks bonuses;
    for (const Value& entry : call.params.List("BonusList")) {
        const int kills = Params(entry).Int("Count", 0, killsLeft);
        if (kills == 0) continue;
        killsLeft -= kills;
        // They are in no kill report, but the game counts them for the hunt.
        CountTask(call.account, TYPE_QUEST::MONSTER_HUNT, kills);
        const auto& loot = Require(GetTable<Zun::CharacterReward>().Find(Params(entry).Int("Index")), Result::FAILE);
        for (int kill = 0; kill < kills; ++kill)
            if (call.random.Range(0, kCertain) < loot.d_prob1)
                Gather(bonuses, ToStack({loot.d_type1, loot.d_idx1, loot.d_cnt1}));
    }
    return Resolve(call.random, bonuses);
}

/// The most kills that one run may need: those that fill its bar, and the wave that falls with it.
int MostKillsOfARun() {
    int most = 0;
    for (const Zun::DungeonData& row : GetTable<Zun::Dungeon>().DataList())
        most = std::max(most, row.clear_cnt + row.regen_cnt);
    return most;
}

/// Runs are won no faster than the game can fight them: like the stages' kills, their kills come from an allowance
/// that grows at the fastest pace of kills, up to what the longest run needs. A fair run lasts at least as long as
/// its kills take, so it always finds them there.
int RunAllowance(const Call& call) {
    const DungeonProgress& progress = call.account.dungeons;
    return GrownAllowance(progress.runAllowance, progress.runAllowanceAt, call.now, MostKillsOfARun());
}

/// Takes up to `kills` from the allowance, and returns how many it held.
int TakeRunKills(Call& call, int kills) {
    const int allowance = RunAllowance(call);
    const int taken = std::min(kills, allowance);
    call.account.dungeons.runAllowance = allowance - taken;
    call.account.dungeons.runAllowanceAt = call.now;
    return taken;
}

const Zun::DungeonData& ReadOpenStage(const Call& call) {
    const DungeonProgress& progress = call.account.dungeons;
    const auto kind = call.params.Enum("Type", TYPE_DUNGEON::EQUIPMENT, TYPE_DUNGEON::DEFENSE);
    const auto* row = GetTable<Zun::Dungeon>().Find({call.params.Int("Floor"), call.params.Int("Stage")});
    Require(row && row->idx == ToInt(kind), Result::FAILE);
    Require(kind != TYPE_DUNGEON::DEFENSE || call.params.Int("Season") == progress.season.number, Result::NOT_SEASON);
    Require(IsOpen(progress, *row), Result::NOT_CONDITION);
    return *row;
}

/// A run or a sweep of the equipment or defense dungeon. A lost run costs no ticket and pays nothing.
void FinishRun(Call& call) {
    const Zun::DungeonData& row = ReadOpenStage(call);
    const bool firstClear = !IsCleared(call.account.dungeons, row);
    const int runs = call.params.Int("Count", 1, firstClear ? 1 : Zun::Define::Int("dungeon_skip_max"));
    if (call.params.Flag("Clear")) {
        // A stage that is cleared already may be swept, which takes no time; its tickets bound it.
        if (firstClear) Require(TakeRunKills(call, row.clear_cnt) == row.clear_cnt, Result::NOT_CONDITION);
        Spend(call, Tickets(runs));
        RecordClear(call.account.dungeons, row, call.params.Amount("RemainingHP"));
        const Stacks bonuses = RollBonuses(call, row, runs);
        Stacks rewards = RollRewards(call.random, row, runs);
        if (firstClear) Gather(rewards, ToStack({row.first_d_type, row.first_d_idx, row.first_d_value}));
        rewards.insert(rewards.end(), bonuses.begin(), bonuses.end());
        Give(call, rewards);
        call.reply.Set("BonusResultDatas", ToValue(bonuses));
    }
    ReplyWithTickets(call);
}

TYPE_DUNGEON ReadGoodsDungeon(const Call& call) {
    return call.params.Enum("Type", TYPE_DUNGEON::GOLD, TYPE_DUNGEON::EXP);
}

void ReplyWithEntries(Call& call, TYPE_DUNGEON kind) {
    call.reply.Set("Type", kind).Set("Count", ValueOr(call.account.dungeons.entriesToday, kind));
}

void GetEntries(Call& call) {
    ReplyWithEntries(call, ReadGoodsDungeon(call));
}

/// The band of hero levels that ends at `floor`, if the hero has come that far.
const Zun::DungeonData* FindBand(TYPE_DUNGEON kind, int floor, int heroLevel) {
    for (const Zun::DungeonData& row : GetTable<Zun::Dungeon>().DataList()) {
        if (row.idx != ToInt(kind)) continue;
        if (row.floor == floor) return &row;
        if (row.floor >= heroLevel) break;
    }
    return nullptr;
}

/// A day's entries are free at first, then paid for with ads, then with a key.
void PayEntry(Call& call, int& entries) {
    const int free = Zun::Define::Int("g_e_dungeon_free_entrance_count");
    if (call.params.Flag("Is_ADS")) {
        Require(entries < free + Zun::Define::Int("g_e_dungeon_ad_entrance_count"), Result::LACK_DUNGEON_ADS_COUNT);
        CountTask(call.account, TYPE_QUEST::AD_VIEW);
    } else if (entries >= free) {
        const std::string key = "g_e_dungeon_add_entrance_material_";
        return Spend(call, ToStack({Zun::Define::Int(key + "type"), Zun::Define::Int(key + "idx"),
                                    Zun::Define::Int(key + "count")}));
    }
    ++entries;
}

void FinishGoodsRun(Call& call) {
    const TYPE_DUNGEON kind = ReadGoodsDungeon(call);
    const auto& band =
        Require(FindBand(kind, call.params.Int("Floor"), call.account.build.level), Result::HERO_LEVEL_LACK);
    // A wave that is still standing when the bar fills may fall with it.
    const int reported = call.params.Int("Count", 0, band.clear_cnt + band.regen_cnt);
    const int kills = TakeRunKills(call, reported);
    if (kills < reported)
        Log::Warning("Account {} reported a run of {} kills; {} of them came faster than the game can make them",
                     call.account.id, reported, reported - kills);
    PayEntry(call, call.account.dungeons.entriesToday[kind]);
    Give(call, {kind == TYPE_DUNGEON::GOLD ? Goods(TYPE_GOODS::GOLD, SaturatingMultiply(band.d_gold, kills))
                                           : Goods(TYPE_GOODS::EXP, SaturatingMultiply(band.d_exp, kills))});
    ReplyWithEntries(call, kind);
}

const Endpoint kGetDungeon(Api::Named("GetUserDugeontList"), GetDungeon);
const Endpoint kFinishRun(Api::Named("UpdateDungeonStage"), FinishRun);
const Endpoint kGetEntries(Api::Named("GetUserDugeontCountList"), GetEntries);
const Endpoint kFinishGoodsRun(Api::Named("UpdateGoodsDungeon"), FinishGoodsRun);

}  // namespace
}  // namespace Backend
