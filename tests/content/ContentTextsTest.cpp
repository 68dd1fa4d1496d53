#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Content.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "framework/config/Config.h"

using namespace Content;

// A text that lacks a language or a placeholder never gets this far: it fails the build.

namespace {

void ExpectText(const std::string& key) {
    EXPECT_TRUE(HasText(key)) << "no text " << key;
}

TEST(ContentTexts, NoKeyIsDefinedTwice) {
    std::map<std::string, std::string> homes;
    for (const std::string& file : Assets::List("texts", ".json")) {
        // Line by line, since a parser hides a key repeated within one file.
        for (const std::string& line : Strings::Split(Assets::Read(file), '\n')) {
            const auto pieces = Strings::Split(line, '"');
            if (pieces.size() < 3) continue;
            const auto [home, isNew] = homes.emplace(pieces[1], file);
            EXPECT_TRUE(isNew) << pieces[1] << " is in " << home->second << " and in " << file;
        }
    }
}

TEST(ContentTexts, TablesNameRealTexts) {
    const std::pair<std::vector<std::string>, std::string> columns[] = {
        {{"Character", "CharacterSkill", "Equipment", "Shop", "BattleStage", "Arena"}, "name"},
        {{"CharacterSkill", "BuffInfo"}, "desc"},
        {{"BuffInfo"}, "desc2"},
        {{"Item"}, "itemname"},
        {{"TalkingText"}, "language_key"},
        {{"AttendanceFirst"}, "emphasis_desc"},
    };
    for (const auto& [tables, column] : columns) {
        EachRow(tables, [&](const Value& row) {
            if (row[column] != "none") ExpectText(row[column].AsString());
        });
    }
    EachRow({"QuestInfo", "QuestAlwaysInfo"},
            [](const Value& row) { ExpectText(fmt::format("str_quest_title{}", row["quest_type"].AsInt())); });
    EachRow({"Character"}, [](const Value& row) {
        if (row["link"] == 0) return;
        for (const char* slot : {"skill1", "skill2", "skill3"}) {
            ExpectText(fmt::format("str_skillname_{}", row[slot].AsInt()));
            ExpectText(fmt::format("str_skilldesc_{}", row[slot].AsInt()));
        }
    });
}

TEST(ContentTexts, EveryItemHasAName) {
    using enum Config::TYPE_ITEM;
    const std::map<Config::TYPE_ITEM, std::string> prefixes = {
        {ITEM, "item_1_"},          {CARD, "str_character_"},  {EQUIPMENT, "equipment_3_"},
        {ITEM_RANDOM, "random_4_"}, {GOODS, "item_5_"},        {CARD_GRADE, "card_grade_6_"},
        {PACKAGE, "ad_7_"},         {BUFF, "str_buff_desc2_"}, {SOUL, "soul_9_"},
    };
    EachStack([&](Stack stack) {
        ExpectText(prefixes.at(static_cast<Config::TYPE_ITEM>(stack.kind)) + std::to_string(stack.index));
    });
}

TEST(ContentTexts, CodeNamesRealTexts) {
    // Some sprites are named like texts, and some keys are completed by a number.
    for (const auto& [key, file] : Literals("src", {"\"common_", "\"str_", "::GetString(\"", "ToastKey(\""})) {
        const bool isSprite = Assets::Find(fmt::format("art/ui/{}.svg", key)).has_value();
        EXPECT_TRUE(HasText(key) || isSprite || key.ends_with('_') || HasText(key + "1")) << key << " in " << file;
    }
}

TEST(ContentTexts, LayoutsNameRealTexts) {
    for (const auto& [key, file] : Literals("assets/layouts", {" text=\"", " title=\"", " placeholder=\""})) {
        EXPECT_TRUE(HasText(key)) << key << " in " << file;
    }
}

}  // namespace
