#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <sstream>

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

constexpr const char* kLanguages[] = {"en", "ko", "ja", "zh_cht", "zh_chs", "th", "es", "fr", "de"};

/// Lower case for ASCII and for the accented capitals of the Latin languages (À to Þ), which UTF-8 writes as
/// 0xC3 and a byte that their small letters have 0x20 higher.
std::string Lower(std::string text) {
    constexpr unsigned char kLatinLead = 0xC3, kFirstCapital = 0x80, kLastCapital = 0x9E, kTimesSign = 0x97;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == kLatinLead && next >= kFirstCapital && next <= kLastCapital && next != kTimesSign) {
            text[++i] = static_cast<char>(next + 0x20);
        } else {
            text[i] = static_cast<char>(std::tolower(c));
        }
    }
    return text;
}

/// Whether a text holds one of the `|`-separated words, in any case.
bool HoldsOneOf(const std::string& text, const std::string& words) {
    const std::string lower = Lower(text);
    return std::ranges::any_of(Strings::Split(words, '|'),
                               [&](const std::string& word) { return lower.find(word) != std::string::npos; });
}

bool IsAsciiLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

/// Whether a lower-case English text holds `word` as a word of its own, or as its plural.
bool MentionsWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        size_t end = at + word.size();
        if (end < text.size() && text[end] == 's') ++end;
        const bool startsWord = at == 0 || !IsAsciiLetter(text[at - 1]);
        const bool endsWord = end == text.size() || !IsAsciiLetter(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

/// The words of a text between blanks, without the punctuation around them and without colour tags. A placeholder
/// stands for a word unlike any other, and numbers are left out.
std::vector<std::string> WordsOf(const std::string& text) {
    static const std::regex tag("<[^>]*>");
    std::vector<std::string> words;
    std::istringstream blanks(std::regex_replace(text, tag, " "));
    for (std::string word; blanks >> word;) {
        if (word.find('{') != std::string::npos) {
            words.push_back(word + "#" + std::to_string(words.size()));
            continue;
        }
        const auto isEdge = [](unsigned char c) { return c < 0x80 && !std::isalnum(c); };
        while (!word.empty() && isEdge(word.back())) word.pop_back();
        while (!word.empty() && isEdge(word.front())) word.erase(0, 1);
        const bool hasLetter = std::ranges::any_of(word, [](unsigned char c) { return c >= 0x80 || std::isalpha(c); });
        if (hasLetter) words.push_back(Lower(word));
    }
    return words;
}

TEST(ContentTexts, NoTextSaysAWordTwiceInARow) {
    // A grade that shares its word with the thing graded once read "영웅 영웅" for an epic hero.
    for (const Value& row : Rows("Localize")) {
        for (const char* language : kLanguages) {
            const std::vector<std::string> words = WordsOf(row[language].AsString());
            const auto twice = std::ranges::adjacent_find(words);
            EXPECT_EQ(twice, words.end()) << row["idx"].AsString() << " in " << language << " says \"" << *twice
                                          << "\" twice: " << row[language].AsString();
        }
    }
}

TEST(ContentTexts, EachLanguageCallsAThingByOneName) {
    // Where the English names one of these, the language names it so: a player who met skill tomes in the
    // shop knows them again in the dungeon and the tutorial. A word is matched without case, may be the
    // start of a longer one, and `|` parts the forms that it takes.
    struct Term {
        std::string english;
        std::map<std::string, std::string> words;
    };
    const Term terms[] = {
        {"tome",
         {{"ko", "스킬북"},
          {"ja", "スキルの書"},
          {"zh_cht", "技能書"},
          {"zh_chs", "技能书"},
          {"th", "ตำรา"},
          {"es", "tomo"},
          {"fr", "grimoire"},
          {"de", "fähigkeitsb"}}},
        {"scroll",
         {{"ko", "두루마리"},
          {"ja", "巻物"},
          {"zh_cht", "卷軸"},
          {"zh_chs", "卷轴"},
          {"th", "คัมภีร์"},
          {"es", "pergamino"},
          {"fr", "parchemin"},
          {"de", "schriftrolle"}}},
        {"summon",
         {{"ko", "소환"},
          {"ja", "召喚"},
          {"zh_cht", "召喚"},
          {"zh_chs", "召唤"},
          {"th", "อัญเชิญ"},
          {"es", "invoca|invó"},
          {"fr", "invo"},
          {"de", "beschwör"}}},
        {"soul",
         {{"ko", "소울"},
          {"ja", "ソウル"},
          {"zh_cht", "魂"},
          {"zh_chs", "魂"},
          {"th", "วิญญาณ"},
          {"es", "alma"},
          {"fr", "âme"},
          {"de", "seele"}}},
        {"sapphire",
         {{"ko", "사파이어"},
          {"ja", "サファイア"},
          {"zh_cht", "藍寶石"},
          {"zh_chs", "蓝宝石"},
          {"th", "ไพลิน"},
          {"es", "zafiro"},
          {"fr", "saphir"},
          {"de", "saphir"}}},
        {"link hero",
         {{"ko", "링크 영웅"},
          {"ja", "リンク英雄"},
          {"zh_cht", "連結英雄"},
          {"zh_chs", "连结英雄"},
          {"th", "ฮีโร่ลิงก์"},
          {"de", "verbünd"}}},
        {"grade",
         {{"ko", "등급"},
          {"ja", "等級"},
          {"zh_cht", "品質"},
          {"zh_chs", "品质"},
          {"th", "ระดับ"},
          {"es", "grado"},
          {"fr", "rareté"},
          {"de", "seltenheit"}}},
        {"quest", {{"de", "quest"}}},
        {"season", {{"th", "ซีซัน"}}},
        {"epic", {{"ko", "에픽"}}},
        {"mythic", {{"th", "มิธิค"}}},
        {"stage", {{"es", "fase"}, {"fr", "étape"}, {"de", "etappe"}}},
    };
    // Words that a language once used for one of them, and has given up for the one above.
    const std::pair<std::string, std::string> givenUp[] = {{"de", "fertigkeit"}, {"de", "foliant"}};
    // The label beside a summon's level bar leaves the summon unsaid, as it stands on that summon.
    const std::string unsaidOnItsScreen = "summon_level";
    for (const Value& row : Rows("Localize")) {
        for (const auto& [language, word] : givenUp) {
            EXPECT_FALSE(HoldsOneOf(row[language].AsString(), word))
                << row["idx"].AsString() << " still says \"" << word << "\" in " << language;
        }
        const std::string english = Lower(row["en"].AsString());
        for (const Term& term : terms) {
            if (!MentionsWord(english, term.english) || row["idx"] == unsaidOnItsScreen) continue;
            for (const auto& [language, word] : term.words) {
                const std::string text = row[language].AsString();
                EXPECT_TRUE(HoldsOneOf(text, word)) << row["idx"].AsString() << " names a " << term.english
                                                    << " without \"" << word << "\" in " << language << ": " << text;
            }
        }
    }
}

TEST(ContentTexts, TheDeathGuideNamesWhatItSendsThePlayerToByTheWordsOnIt) {
    // After a fall the death guide sends the player to the hero page's level-up button, to two stats of the growth
    // page and to the repeat switch. The player finds them by the words written on them, so the guide uses those
    // words, in each language.
    const char* named[] = {"hero_level_up", "str_stat_atk", "str_stat_hp", "hud_repeat"};
    const Value* guide = Find("Localize", "idx", Value("death_guide_desc"));
    ASSERT_NE(guide, nullptr);
    for (const char* language : kLanguages) {
        const std::string words = Lower((*guide)[language].AsString());
        for (const char* key : named) {
            const Value* label = Find("Localize", "idx", Value(key));
            ASSERT_NE(label, nullptr) << key;
            const std::string name = (*label)[language].AsString();
            EXPECT_NE(words.find(Lower(name)), std::string::npos)
                << "death_guide_desc in " << language << " does not name \"" << name << "\": " << words;
        }
    }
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
