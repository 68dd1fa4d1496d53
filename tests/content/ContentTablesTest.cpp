/*
 * Checks that the shipped tables agree with each other, with the names used in the code and with
 * the rules that battles and rewards rely on. One test loads the tables through the game's own
 * reader; the others walk the plain JSON rows by way of Content. Expectations mostly let a walk
 * continue, so one run lists many bad rows.
 */
#include <map>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Content.h"
#include "engine/core/Assets.h"
#include "framework/config/Config.h"
#include "tables/Tables.h"

using namespace Content;

namespace {

// What the i_prob values of one pool must add up to; a row with 250'000 is a quarter of its pool.
constexpr int kCertain = 1'000'000;
constexpr int kBossBattle = 2;

bool Exists(Stack stack) {
    using enum Config::TYPE_ITEM;
    // For kinds whose index is an enum value instead of a row: valid from 1 up to the highest
    // enumerator in use.
    const auto within = [&](int highest) { return stack.index >= 1 && stack.index <= highest; };
    switch (static_cast<Config::TYPE_ITEM>(stack.kind)) {
        case ITEM: return Find("Item", "idx", stack.index);
        case CARD:
            // A character can be given as a card only when its link is 1. The first lookup guards
            // the second, which would otherwise read through null.
            return Find("Character", "idx", stack.index) && (*Find("Character", "idx", stack.index))["link"] == 1;
        case EQUIPMENT: return Find("Equipment", "idx", stack.index);
        case ITEM_RANDOM: return Find("ItemRandom", "group", stack.index);
        case GOODS: return within(Config::ToInt(Config::TYPE_GOODS::MILEAGE));
        case CARD_GRADE: return within(Config::ToInt(Config::TYPE_GRADE::UR));
        // Package 1 is accepted without a row; the others must be in LevelupPackage.
        case PACKAGE: return stack.index == 1 || Find("LevelupPackage", "idx", stack.index);
        case BUFF: return Find("BuffInfo", "idx", stack.index);
        case SOUL: return Find("Soul", "idx", stack.index);
        // A kind that is not listed fails, so a new kind of item has to be added here before a
        // table may pay it.
        default: return false;
    }
}

TEST(ContentTables, TheGameReadsEveryShippedFile) {
    Zun::Tables tables;
    ASSERT_NO_THROW(tables.Load());
    std::set<std::string> known;
    for (const auto& entry : tables.Entries()) known.insert(fmt::format("tables/{}.json", entry.name));
    // The reverse of loading: a file that no entry names would ship without being read.
    for (const std::string& file : Assets::List("tables", ".json")) EXPECT_TRUE(known.contains(file)) << file;
}

TEST(ContentTables, EveryRewardAndPriceIsARealItem) {
    EachStack([](Stack stack) { EXPECT_TRUE(Exists(stack)); });
}

TEST(ContentTables, ReferencesResolve) {
    const struct {
        std::vector<std::string> tables;
        std::string columnPrefix, target, key;
    } references[] = {
        {{"BattleStage", "Dungeon", "Advancement"}, "m_idx", "Character", "idx"},
        {{"Dungeon"}, "skip_monster_idx", "CharacterReward", "idx"},
        {{"CharacterReward"}, "idx", "Character", "idx"},
        {{"Character"}, "skill", "CharacterSkill", "idx"},
        {{"Character", "CharacterSkill", "Soul", "AdvancementOptionProb", "Ranking"}, "buff_id", "BuffInfo", "idx"},
        {{"Equipment"}, "equip_idx", "BuffInfo", "idx"},
        {{"Equipment"}, "get_idx", "BuffInfo", "idx"},
        {{"SummonLevel"}, "summon_id", "ItemRandom", "group"},
        {{"SummonLevel"}, "type", "SummonCost", "type"},
        {{"TimingPackage"}, "idx", "Shop", "idx"},
        {{"TimingPackage"}, "condition1", "Character", "idx"},
    };
    for (const auto& reference : references) {
        // Zero stands for "no reference" and is accepted for every target.
        std::set<int> keys{0};
        for (const Value& row : Rows(reference.target)) keys.insert(row[reference.key].AsInt());
        EachRow(reference.tables, [&](const Value& row) {
            for (const auto& [column, value] : row.Members()) {
                // The prefix takes in numbered columns, so "skill" covers skill1 to skill3. It
                // also takes in any later column that starts the same way.
                if (!column.starts_with(reference.columnPrefix)) continue;
                EXPECT_TRUE(keys.contains(value.AsInt())) << column;
            }
        });
    }
}

TEST(ContentTables, EveryTuningValueThatTheCodeNamesExists) {
    for (const char* folder : {"src", "backend"}) {
        for (const auto& [key, file] : Literals(folder, {"Define::Int(\"", "Define::Float(\"", "Define::Count(\""})) {
            EXPECT_TRUE(Find("Define", "idx", key)) << key << " in " << file;
        }
    }
}

TEST(ContentTables, EveryPoolTotalsCertainty) {
    for (const auto& [table, column] : {std::pair{"ItemRandom", "group"}, {"PickupEvent", "season_idx"}}) {
        std::map<int, int> totals;
        // Rows of a pool need not stand together, since the sums are kept by pool key.
        for (const Value& row : Rows(table)) totals[row[column].AsInt()] += row["i_prob"].AsInt();
        for (const auto& [pool, total] : totals) EXPECT_EQ(total, kCertain) << table << ' ' << pool;
    }
}

TEST(ContentTables, EveryBattleCanSpawnItsMonsters) {
    // The hero's place takes up to three columns and three rows out of the grid.
    const auto freeLines = [](const std::string& axis) {
        const float span = Tuning("regen_position_max_" + axis) - Tuning("regen_position_min_" + axis);
        // A span of 10 with an interval of 1 gives 10 - 3 = 7 free lines; the same on both axes
        // gives 49 points.
        return static_cast<int>(span / Tuning("regen_interval_" + axis)) - 3;
    };
    const int freePoints = freeLines("x") * freeLines("y");

    EachRow({"BattleStage", "Dungeon", "Advancement"}, [&](const Value& row) {
        float total = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            const float chance = row[fmt::format("m_prob{}", slot)].AsFloat();
            // Holds both ways: a chance needs a monster, and a monster needs a chance.
            EXPECT_EQ(chance > 0, row[fmt::format("m_idx{}", slot)] != 0);
            // Added in slot order as float, because rounding depends on both the order and the
            // type.
            total += chance;
        }
        EXPECT_EQ(total, 1) << "in single precision, or a roll can miss every monster";
        EXPECT_GT(row["regen_cnt"].AsInt(), 0);
        // More monsters at once than free points could not each have a point of their own.
        EXPECT_LE(row["regen_cnt"].AsInt(), freePoints);
        // Also both ways: a boss battle is cleared by one kill, and no other type may ask for just
        // one.
        EXPECT_EQ(row["type"] == kBossBattle, row["clear_cnt"] == 1);
    });
}

TEST(ContentTables, DungeonsDoNotShareKeys) {
    std::set<std::pair<int, int>> keys;
    EachRow({"Dungeon"},
            [&](const Value& row) { EXPECT_TRUE(keys.emplace(row["floor"].AsInt(), row["stage"].AsInt()).second); });
}

TEST(ContentTables, HeroesFollowTheNumbering) {
    EachRow({"Character"}, [](const Value& row) {
        // Characters with a link of 0 do not follow the numbering of heroes.
        if (row["link"] == 0) return;
        // The grade is the index without its last four digits: 30012 has grade 3. A skill's last
        // digit is its slot, so 1203 fits only skill3.
        EXPECT_EQ(row["grade"].AsInt(), row["idx"].AsInt() / 10000);
        for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(row[fmt::format("skill{}", slot)].AsInt() % 10, slot);
    });
}

TEST(ContentTables, EveryAttackCanLand) {
    const auto isRanged = [](const Value& row) { return row["atk_type"] == Config::TYPE_ATTACK::LONG; };
    EachRow({"Character"}, [&](const Value& row) { EXPECT_EQ(isRanged(row), row["atk_projectile"] != "none"); });
    EachRow({"CharacterSkill"}, [&](const Value& row) {
        // A ranged skill without a projectile fails, and so does a melee skill that names one.
        EXPECT_EQ(isRanged(row), row["projectile"] != "none");
        EXPECT_GT(row["range"].AsInt(), 0);
        EXPECT_GT(row["hit_count"].AsInt(), 0);
        EXPECT_TRUE(row["angle"].AsInt() <= 180 || row["angle"] == 360) << "a wider sector strikes nobody";
    });
}

TEST(ContentTables, EachGiftBoxHoldsTheNext) {
    // The upper tuning value is exclusive: with a minimum of 5 and a maximum of 8 the boxes are 5,
    // 6 and 7.
    const int last = static_cast<int>(Tuning("giftbox_max_item_idx")) - 1;
    for (int box = static_cast<int>(Tuning("giftbox_min_item_idx")); box <= last; ++box) {
        const Value* row = Find("Item", "idx", box);
        ASSERT_TRUE(row) << box;
        // Box 5 must hold 6 and box 6 must hold 7, while the last holds 0, which ends the chain.
        EXPECT_EQ((*row)["item_idx1"].AsInt(), box < last ? box + 1 : 0);
        EXPECT_LE((*row)["limit_level"].AsInt(), Tuning("main_character_level_max"));
    }
}

}  // namespace
