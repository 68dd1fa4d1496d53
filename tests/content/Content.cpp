/*
 * Loads the shipped JSON tables and scans the repository's text files, so that content checks can
 * ask both what the data holds and what the code names. Rows parses a table on first use and keeps
 * it for the whole run; the lookups and walks all go through it. EachRow and EachStack set a trace
 * around each callback, so an expectation that fails inside one reports the table, the row and the
 * item.
 */
#include "Content.h"

#include <filesystem>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Content {
namespace {

/// The names of the columns that hold an item's kind and index. They may be followed by a slot number.
struct StackColumns {
    std::vector<std::string> tables;
    std::string kind;
    std::string index;
};

// A kind column matches by prefix, and what follows the prefix is carried over to the index
// column: d_type2 pairs with d_idx2. Because first_d_type does not begin with d_type, Dungeon
// needs an entry for each.
const StackColumns kStackColumns[] = {
    {{"Item", "Shop", "LevelupPackage", "RankingReward"}, "item_type", "item_idx"},
    {{"Attendance", "AttendanceFirst", "SummonLevel", "QuestInfo", "QuestAlwaysInfo"}, "reward_type", "reward_idx"},
    {{"BattleStage", "Dungeon", "CharacterReward"}, "d_type", "d_idx"},
    {{"Dungeon"}, "first_d_type", "first_d_idx"},
    {{"ItemRandom", "PickupEvent", "SapphireSummon"}, "i_type", "i_idx"},
    {{"SapphireSummon"}, "i_pick_type", "i_pick_idx"},
    {{"Event_Burgerqueen", "Event_Burgerqueen_Reward"}, "goods_type", "goods_idx"},
    {{"Shop", "Arousal_Passive_Slot_Condition"}, "price_type", "price_idx"},
    {{"Arena"}, "p_reward_type", "p_reward_idx"},
    {{"Arena"}, "s_reward_type", "s_reward_idx"},
    {{"Arena"}, "v_reward_type", "v_reward_idx"},
    {{"CharacterSkillLevel"}, "main_m_type", "main_m_id"},
    {{"Soul"}, "m_item_type", "m_item_idx"},
    {{"InsideMarketing"}, "type", "idx"},
};

// Goes two levels up from the texts folder, the first being the assets folder.
std::filesystem::path Repository() {
    return std::filesystem::canonical(Assets::Find("texts").value()).parent_path().parent_path();
}

}  // namespace

const Value::Array& Rows(const std::string& table) {
    // Adding to a std::map leaves its other elements in place, so the rows returned here, and the
    // pointers that Find hands out, stay valid while more tables load.
    static std::map<std::string, Value> tables;
    if (!tables.contains(table)) tables[table] = Value::FromJson(Assets::Read(fmt::format("tables/{}.json", table)));
    return tables[table].Items();
}

const Value* Find(const std::string& table, std::string_view column, const Value& key) {
    for (const Value& row : Rows(table)) {
        if (row[column] == key) return &row;
    }
    return nullptr;
}

bool HasText(const std::string& key) {
    static const auto keys = [] {
        std::set<std::string> all;
        for (const Value& row : Rows("Localize")) all.insert(row["idx"].AsString());
        return all;
    }();
    return keys.contains(key);
}

float Tuning(const std::string& key) {
    const Value* row = Find("Define", "idx", key);
    if (!row) Fail("There is no tuning value {}", key);
    return (*row)["value"].AsFloat();
}

void EachRow(const std::vector<std::string>& tables, const std::function<void(const Value& row)>& check) {
    for (const std::string& table : tables) {
        int number = 0;
        for (const Value& row : Rows(table)) {
            SCOPED_TRACE(fmt::format("{}, row {}", table, ++number));
            check(row);
        }
    }
}

void EachStack(const std::function<void(Stack)>& check) {
    std::set<std::pair<int, int>> seen;
    for (const StackColumns& columns : kStackColumns) {
        EachRow(columns.tables, [&](const Value& row) {
            for (const auto& [name, kind] : row.Members()) {
                // A kind of 0 marks an unused slot, whose index means nothing.
                if (!name.starts_with(columns.kind) || kind.AsInt() == 0) continue;
                const Stack stack{kind.AsInt(), row[columns.index + name.substr(columns.kind.size())].AsInt()};
                SCOPED_TRACE(fmt::format("item ({}, {})", stack.kind, stack.index));
                // Tables share many items, so a bad one is reported just for the first row that
                // names it.
                if (seen.emplace(stack.kind, stack.index).second) check(stack);
            }
        });
    }
}

std::vector<Literal> Literals(std::string_view folder, const std::vector<std::string>& openings) {
    std::vector<Literal> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Repository() / folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string source = Files::Read(entry.path()).value();
        for (const std::string& opening : openings) {
            for (size_t at = source.find(opening); at != std::string::npos; at = source.find(opening, at + 1)) {
                // The name starts after the opening's quote, not after the opening: PlaySound("
                // gives the text behind it, while ound="btn_ gives a name that still begins with
                // btn_.
                const size_t start = at + opening.find('"') + 1;
                const size_t end = source.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", start);
                // Drops an empty name and one that meets some other character, such as a capital
                // or a slash, before its closing quote.
                if (end == start || end == std::string::npos || source[end] != '"') continue;
                // A quote followed by " +" is the first part of a name built at run time, which no
                // table or file would match.
                if (source.compare(end + 1, 2, " +") == 0) continue;
                found.push_back({source.substr(start, end - start), entry.path().filename().string()});
            }
        }
    }
    return found;
}

}  // namespace Content
