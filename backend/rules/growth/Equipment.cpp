/*
 * Answers the requests about equipment and souls: listing, wearing, levelling, evolving and
 * reinforcing. Equipment requests that change something first go through ReadOwnedEquipment, which
 * ties the index in the request both to the player's pieces and to a table row. Handlers then
 * check limits, move items with Spend and Give, count quest progress and fill the reply.
 */
#include "backend/rules/Inventory.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/growth/Describe.h"
#include "battle/formulas/BattleRelated.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/ItemTables.h"

namespace Backend {
namespace {

constexpr int kMaxLevelsAtOnce = 1000;

// Checks ownership before the table, and both failures give the same result. Callers may rely on
// build.equipment having an entry for the returned row.
const Zun::EquipmentData& ReadOwnedEquipment(const Call& call) {
    const int index = call.params.Int("Index");
    Require(call.account.build.equipment.contains(index), Result::EMPTY_EQUIPMENT);
    return Require(GetTable<Zun::Equipment>().Find(index), Result::EMPTY_EQUIPMENT);
}

// Returns the first match in table order, not the one with the smallest order, so the rows of a
// type must be listed in rising order for this to be a single step. The top piece gives null,
// which Evolve refuses as MAX_EQUIPMENT.
const Zun::EquipmentData* NextOnLadder(const Zun::EquipmentData& piece) {
    for (const Zun::EquipmentData& row : GetTable<Zun::Equipment>().DataList())
        if (row.type == piece.type && row.order > piece.order) return &row;
    return nullptr;
}

void GetEquipment(Call& call) {
    const Build& build = call.account.build;
    call.reply.Set("EquipmentList", DescribePieces(build.equipment)).Set("SlotList", DescribeWorn(build));
}

void Wear(Call& call) {
    const int slot = call.params.Int("Type", 1, Build::kEquipmentSlots);
    const Zun::EquipmentData& row = ReadOwnedEquipment(call);
    Require(row.type == slot, Result::NOT_TYPE_EQUIPMENT);
    call.account.build.worn[slot - 1] = row.idx;
    call.reply.Set("Type", slot).Set("Index", row.idx);
}

void LevelEquipment(Call& call) {
    const Zun::EquipmentData& row = ReadOwnedEquipment(call);
    const int count = call.params.Int("Count", 1, kMaxLevelsAtOnce);
    const auto& costs = GetTable<Zun::EquipmentLevel>();
    int& level = call.account.build.equipment[row.idx].level;
    // Only the row of the level to be reached is looked up, so the cost table must have no gaps
    // below it.
    Require(costs.Find(level + count), Result::MAX_EQUIPMENT);

    std::uint64_t price = 0;
    // Each row holds the price of leaving its level: going from 3 by a count of 2 adds rows 3 and
    // 4 and ends at 5.
    for (const int target = level + count; level < target; ++level)
        price += costs.GetData(level).GetMaterialValue(row.order);
    Spend(call, Item(Zun::Define::Int("equip_levelup_idx"), price));
    CountTask(call.account, TYPE_QUEST::EQUIPMENT_UPGRADE, count);
    call.reply.Set("Index", row.idx).Set("Level", level);
}

void Evolve(Call& call) {
    const Zun::EquipmentData& row = ReadOwnedEquipment(call);
    const std::uint64_t count = call.params.Int("Count", 1);
    const Zun::EquipmentData& next = Require(NextOnLadder(row), Result::MAX_EQUIPMENT);
    // Count is the number of pieces made, not used up: if equip_evolution_value were 5, a count of
    // 2 would spend 10 copies and give 2 pieces.
    Spend(call, {TYPE_ITEM::EQUIPMENT, row.idx, count * Zun::Define::Count("equip_evolution_value")});
    Give(call, {{TYPE_ITEM::EQUIPMENT, next.idx, count}});
    // The game counts a batch as one step.
    CountTask(call.account, TYPE_QUEST::EQUIPMENT_EVOLUTION);
}

void GetSouls(Call& call) {
    call.reply.Set("SoulList", DescribePieces(call.account.build.souls));
}

void ReinforceSoul(Call& call) {
    const auto& row = Require(GetTable<Zun::Soul>().Find(call.params.Int("Index")), Result::EMPTY_SOUL);
    Piece& soul = RequireIn(call.account.build.souls, row.idx, Result::EMPTY_SOUL);
    // The game stores the soul from the reply whatever its result.
    const auto describe = [&] { call.reply.Set("Index", row.idx).Set("Level", soul.level).Set("Count", soul.copies); };
    describe();
    Require(soul.level < Zun::Define::Int("soul_max_level"), Result::NOT_CONDITION);
    // The copies are spent before the draw, whether or not it succeeds. Both price and chance go
    // by the level before the attempt.
    Spend(call, ToStack({ToInt(TYPE_ITEM::SOUL), row.idx, BattleRelated::SoulUpgradeCount(row, soul.level)}));
    if (Succeeds(call.random, BattleRelated::SoulUpgradeProb(row, soul.level))) ++soul.level;
    // The lambda holds references, so this second call overwrites the first figures with those
    // after the attempt.
    describe();
}

const Endpoint kGetEquipment(Api::Named("GetUserEquipmentData"), GetEquipment);
const Endpoint kWear(Api::Named("SetEquipmentSlot"), Wear);
const Endpoint kLevelEquipment(Api::Named("LevelEquipment"), LevelEquipment);
const Endpoint kEvolve(Api::Named("EvolutionEquipment"), Evolve);
const Endpoint kGetSouls(Api::Named("GetUserSoulData"), GetSouls);
const Endpoint kReinforceSoul(Api::Named("LevelSoul"), ReinforceSoul);

}  // namespace
}  // namespace Backend
