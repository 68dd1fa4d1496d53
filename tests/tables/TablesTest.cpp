/*
 * Checks how JSON cells become typed fields, how Overlay merges rows into a table, and whether the
 * shipped files and the row types agree on their columns. The conversion tests feed one cell at a
 * time through StageWith, and the overlay tests use tables of their own. Tests that create the
 * shared Tables release them at the end, so that none inherits another's rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Value.h"
#include "tables/Columns.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SummonTables.h"

namespace Zun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A lenient row with one cell given as JSON.
BattleStageData StageWith(const std::string& column, const std::string& json) {
    BattleStageData stage;
    stage.SetData({{"chapter", 1}, {"stage", 1}, {column, Value::FromJson(json)}});
    return stage;
}

TEST(Columns, ConvertEveryKindOfCell) {
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, so neither cutting off nor
    // rounding up would pass. Blanks around a number in text are ignored.
    const std::pair<const char*, int> ints[] = {{"2.5", 2},      {"3.5", 4},  {"-2.5", -2},
                                                {R"(" 7 ")", 7}, {"true", 1}, {"null", 0}};
    for (const auto& [json, expected] : ints) EXPECT_EQ(StageWith("rid", json).rid, expected) << json;

    // Whole numbers must not pass through a double: 9007199254740993 is 2^53 + 1, which a double
    // would turn into ...992. -0.5 is accepted because it rounds to 0.
    const std::pair<const char*, uint64_t> counts[] = {{"3.5", 4},
                                                       {"-0.5", 0},
                                                       {"1e19", 10'000'000'000'000'000'000u},
                                                       {"18446744073709551615", UINT64_MAX},
                                                       {R"("9007199254740993")", 9007199254740993}};
    for (const auto& [json, expected] : counts) EXPECT_EQ(StageWith("power", json).power, expected) << json;

    const std::pair<const char*, float> floats[] = {{"0.1", 0.1f}, {R"("2.5")", 2.5f}, {"null", 0}};
    for (const auto& [json, expected] : floats) EXPECT_EQ(StageWith("move_speed", json).move_speed, expected) << json;

    const std::pair<const char*, const char*> texts[] = {{"12", "12"}, {"1.5", "1.5"}, {"true", "True"}, {"null", ""}};
    for (const auto& [json, expected] : texts) EXPECT_EQ(StageWith("name", json).name, expected) << json;
}

TEST(Columns, RefuseWhatDoesNotFitAndNameTheColumn) {
    // Several cases lie just past a limit: 2147483647.5 rounds to 2147483648, one more than an int
    // holds, and 1.8446744073709552e19 is 2^64, one more than the largest count. 1e39 is beyond
    // the range of a float.
    const std::pair<const char*, const char*> cases[] = {
        {"rid", "2147483648"},  {"rid", "2147483647.5"}, {"rid", R"("seven")"},
        {"rid", "[1]"},         {"power", "-1"},         {"power", "1.8446744073709552e19"},
        {"move_speed", "1e39"}, {"move_speed", "{}"},    {"name", "[]"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { StageWith(bad.first, bad.second); }, ThrowsMessage<std::exception>(HasSubstr(bad.first)))
            << bad.second;
    }
}

TEST(Columns, LenientRowsNeedTheirKeyAndStrictRowsEverything) {
    EXPECT_NO_THROW(CharacterData().SetData({{"idx", 3}}));
    EXPECT_ANY_THROW(CharacterData().SetData({{"name", "nobody"}}));
    // The key of a stage has two parts, so the chapter alone is not enough.
    EXPECT_ANY_THROW(BattleStageData().SetData({{"chapter", 1}}));
    // A strict row: its key and a complete first reward do not make up for the other columns.
    EXPECT_ANY_THROW(CharacterRewardData().SetData({{"idx", 3}, {"d_type1", 1}, {"d_idx1", 1}, {"d_cnt1", 1}}));
    EXPECT_NO_THROW(DefineData().SetData({{"idx", "untyped"}, {"value", 1}}));

    // The columns that rows share as a base are as strict as each row.
    Value dungeon = Value::FromJson(Assets::Read("tables/Dungeon.json")).At(0);
    // The untouched row must load first, so that the refusal below is due to the removed column
    // alone.
    EXPECT_NO_THROW(DungeonData().SetData(dungeon));
    dungeon.Remove("m_idx1");
    EXPECT_THAT([&] { DungeonData().SetData(dungeon); }, ThrowsMessage<std::exception>(HasSubstr("m_idx1")));
}

TEST(Table, OverlayReplacesRowsInPlaceAndAppendsNewKeys) {
    BattleStage stages;
    // The bare 7 is not a row and is passed over without an error.
    stages.Overlay(
        Value::FromJson(R"([{"chapter":1,"stage":2,"rid":1,"name":"old"}, 7, {"chapter":2,"stage":1,"rid":2}])"));
    stages.Overlay(Value::FromJson(R"([{"chapter":1,"stage":1,"rid":3}, {"chapter":1,"stage":2,"rid":4}])"));

    // 1-2 keeps its first place although the second overlay names it last; 1-1 is new and goes to
    // the end.
    EXPECT_THAT(stages.KeyList(), ElementsAre(PairKey{1, 2}, PairKey{2, 1}, PairKey{1, 1}));
    EXPECT_EQ(stages.DataList().front().rid, 4);
    // The whole row is replaced: the second overlay gives no name, and "old" does not linger.
    EXPECT_EQ(stages.GetData({1, 2}).name, "");
    EXPECT_EQ(stages.GetData({2, 1}).rid, 2);
    // An unknown key gives a row of defaults instead of an exception.
    EXPECT_EQ(stages.GetData({9, 9}).chapter, 0);
}

TEST(Table, OverlayStopsAtABadRowAndKeepsThoseBefore) {
    Character units;
    // Rows are counted from 1 in the message. Row 1 is kept, and the sound row 3 after the bad one
    // is not added.
    EXPECT_THAT([&] { units.Overlay(Value::FromJson(R"([{"idx":1}, {"idx":2,"grade":"high"}, {"idx":3}])")); },
                ThrowsMessage<std::exception>(HasSubstr("row 2")));
    EXPECT_THAT(units.KeyList(), ElementsAre(1));
}

TEST(TableRows, IndexedColumnsAreCheckedAndExact) {
    const EquipmentLevelData level{.m_value_1 = 5, .m_value_28 = 9};
    // Material numbers run from 1 to 28, so the two refused below lie just outside at either end.
    EXPECT_EQ(level.GetMaterialValue(1), 5);
    EXPECT_EQ(level.GetMaterialValue(28), 9);
    EXPECT_ANY_THROW(level.GetMaterialValue(0));
    EXPECT_ANY_THROW(level.GetMaterialValue(29));

    SummonLevelData summon;
    // 2^24 + 1 is the first whole number that a float cannot hold, so a count that passed through
    // one would come back as 16777216.
    summon.reward_count5 = 16'777'217;
    // Rewards are counted from 0, unlike materials: index 4 reads reward_count5, and REWARD_COUNT
    // is already out of range.
    EXPECT_EQ(summon.GetRewardCount(4), 16'777'217u);
    EXPECT_ANY_THROW(summon.GetRewardType(SummonLevelData::REWARD_COUNT));
}

TEST(Tables, TuningValuesTruncateAndMissingOnesAreZero) {
    Tables::CreateEmpty().GetTable<Define>().Set("sweeps", 2.9f);
    EXPECT_EQ(Define::Int("sweeps"), 2);
    // Names are matched by case, so this one is missing and reads as 0.
    EXPECT_EQ(Define::Int("Sweeps"), 0);
    Tables::Release();
}

TEST(Tables, ShippedRowsLoadAfreshForEachGame) {
    // Leaves a mark that the second Create below must not carry over.
    Tables::Create().GetTable<Define>().Set("left_over", 1);
    EXPECT_EQ(GetTable<BattleStage>().DataList().at(0).Key(), PairKey(1, 1));

    Tables::Create();
    EXPECT_FALSE(Define::Bool("left_over"));

    Tables::Release();
    EXPECT_ANY_THROW(Tables::Instance());
}

/// The columns that any row of a table file has.
std::set<std::string> ColumnsOf(const Value& rows) {
    std::set<std::string> columns;
    for (const Value& row : rows.Items()) {
        // Overlay passes over such items as well, so they add no columns to the comparison.
        if (!row.IsMap()) continue;
        for (const Value::Member& member : row.Members()) columns.insert(member.key);
    }
    return columns;
}

// A column of a file that no row reads would be lost in silence, and a column that rows read but no file has is
// misspelt on one side or the other.
TEST(Tables, EachShippedFileHasTheColumnsThatItsRowsReadAndNoOthers) {
    Tables& tables = Tables::Create();
    for (const Tables::Entry& entry : tables.Entries()) {
        const std::string file = fmt::format("tables/{}.json", entry.name);
        // A table without a shipped file has nothing to be compared with.
        if (!Assets::Find(file)) continue;
        const Value rows = Value::FromJson(Assets::Read(file));
        // Must stand before the overlay, whose reads give it its names; a new one for each table
        // keeps the columns of one file from excusing another's.
        ColumnCensus census;
        entry.table->Overlay(rows);
        const std::set<std::string> inFile = ColumnsOf(rows);
        for (const std::string& column : inFile) {
            EXPECT_TRUE(census.Names().contains(column)) << file << ": no row reads the column \"" << column << '"';
        }
        // The opposite direction: a misspelt name in a row type shows up here, even where a
        // lenient row would load without the column.
        for (const std::string& column : census.Names()) {
            EXPECT_TRUE(inFile.contains(column)) << file << ": its rows read \"" << column << "\", which it lacks";
        }
    }
    Tables::Release();
}

}  // namespace
}  // namespace Zun
