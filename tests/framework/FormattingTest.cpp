/*
 * Checks the exact text that numbers, money, byte sizes, durations, item names and buff values
 * turn into, along with the choice of a language from a locale code and the bounds of a chance
 * roll. Tests that need unit names or item names use a fixture that fills an otherwise empty text
 * table with a few rows. Tests that set no language expect the English column of those rows. The
 * remaining tests use no fixture, as their expected texts contain nothing from the table.
 */
#include <gtest/gtest.h>

#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "tables/rows/TextTables.h"

namespace {

using namespace UtilityUI;
using namespace Zun::Utility;
using Config::Language;
using Zun::LocalizeExtention::SetLanguage;

// Builds the tables before each test and releases them after it, so rows and changes from one test
// do not reach the next.
class FormattingTest : public testing::Test {
protected:
    FormattingTest() {
        // The columns are key, Korean and English. Day, hour and minute have no Korean text, so
        // the duration test can expect full texts in English alone.
        const Zun::LocalizeData rows[] = {
            {"common_number1", "만", "K"}, {"common_number2", "억", "M"},  {"common_number3", "조", "B"},
            {"common_number4", "경", "T"}, {"common_number5", "해", "Q"},  {"common_day", "", "d"},
            {"common_hour", "", "h"},      {"common_minute", "", "m"},     {"common_second", "초", "s"},
            {"item_5_2", "", "Gold"},      {"str_character_12", "", "Ada"}};
        auto& texts = Zun::Tables::CreateEmpty().GetTable<Zun::Localize>();
        for (const auto& row : rows) texts.SetData(row.idx, row);
    }
    ~FormattingTest() override { Zun::Tables::Release(); }
};

// An unknown key gives an empty string, not the key itself. German, which these rows leave unset,
// also gives an empty string and does not borrow the English text, while the number 9 cast to a
// language yields the Korean column.
TEST_F(FormattingTest, TextsFollowTheLanguageWithoutFallback) {
    EXPECT_EQ(Zun::GetString("common_second"), "s");
    EXPECT_EQ(Zun::GetString("no_such_key"), "");
    SetLanguage(Language::de);
    EXPECT_EQ(Zun::GetString("common_second"), "");
    SetLanguage(Language{9});
    EXPECT_EQ(Zun::GetString("common_second"), "초");
}

// At most two groups are shown, the leading one and the one right after it, cut off and not
// rounded. English groups by thousands and Korean by ten thousands: 1'000'500 is 1M, then 0K,
// which is dropped, and the 500 is a third group that never shows. In Korean the same number is
// 100 and 0500, so both groups show as 100만500. Past the largest unit that applies, the leading
// number simply grows, as in 18446Q.
TEST_F(FormattingTest, LargeNumbersShowTheirLeadingGroups) {
    const struct {
        uint64_t number;
        const char* english;
        const char* korean;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1'000, "1K", "1000"},
        {10'000, "10K", "1만"},
        {12'045, "12K45", "1만2045"},
        {1'000'500, "1M", "100만500"},
        {1'050'000, "1M50K", "105만"},
        {123'456'789, "123M456K", "1억2345만"},
        {1'000'000'000'000'000'000, "1000Q", "100경"},
        {UINT64_MAX, "18446Q744T", "1844경6744조"},
    };
    for (const auto& [number, english, korean] : cases) {
        SetLanguage(Language::en);
        EXPECT_EQ(NumberUnitAdd(number), english);
        SetLanguage(Language::ko);
        EXPECT_EQ(NumberUnitAdd(number), korean);
    }
}

// A BigInt shows its leading group alone, so 12'345 loses its 345, and a negative one gives an
// empty text. The total form shows every group that is not zero, without padding: 1'000'234
// becomes 1M234, with no 0K between.
TEST_F(FormattingTest, BigIntegersShowOneGroupOrAll) {
    EXPECT_EQ(NumberUnitAdd(BigInt(12'345)), "12K");
    EXPECT_EQ(NumberUnitAdd(BigInt::Pow(10, 21)), "1000000Q");
    EXPECT_EQ(NumberUnitAdd(BigInt(-5)), "");
    EXPECT_EQ(NumberTotalUnitAdd(1'002'003), "1M2K3");
    EXPECT_EQ(NumberTotalUnitAdd(1'000'234), "1M234");
}

TEST(Formatting, MoneyLettersAndByteSizes) {
    EXPECT_EQ(CalculateMoneyToString(999), "999");
    EXPECT_EQ(CalculateMoneyToString(999'999), "999.9a");
    // Each letter step is worth three powers of ten. The 26 single letters end at 10^78, and the
    // 676 lower-case pairs end with zz at step 702, which is 10^2106, so 10^2108 is 100.0zz.
    // Another 676 pairs start at Aa and 676 more at AA, which is step 1379 or 10^4137. They run
    // out before 10^6165, where the exponent form takes over.
    const std::pair<unsigned, const char*> powers[] = {{78, "1.0z"},      {81, "1.0aa"},   {84, "1.0ab"},
                                                       {2108, "100.0zz"}, {2109, "1.0Aa"}, {4137, "1.0AA"},
                                                       {6165, "1.0e6165"}};
    for (const auto& [exponent, text] : powers) EXPECT_EQ(CalculateMoneyToString(BigInt::Pow(10, exponent)), text);

    // The second argument is the number of decimals. Units change at 1024 and not at 1000, and TiB
    // is the last one, so 2^50 bytes stay 1024 TiB.
    EXPECT_EQ(GetBytesStr(1000, 0), "1000 B");
    EXPECT_EQ(GetBytesStr(1536, 1), "1.5 KiB");
    EXPECT_EQ(GetBytesStr(0x1p50, 0), "1024 TiB");
}

// The two-unit form always shows a pair, even 0m 0s. The dynamic forms start at the first unit
// that is not zero and keep all the smaller ones, so 86'400 gives 1d0h0m0s while 0 gives an empty
// text.
TEST_F(FormattingTest, Durations) {
    const struct {
        int seconds;
        const char* twoUnits;
        const char* dynamic;
        const char* countdown;
    } cases[] = {
        {0, "0m 0s", "", ""},
        {5, "0m 5s", "5s", "05"},
        {3'725, "1h 2m", "1h2m5s", "01:02:05"},
        {86'399, "23h 59m", "23h59m59s", "23:59:59"},
        {86'400, "1d 0h", "1d0h0m0s", "01:00:00:00"},
    };
    for (const auto& [seconds, twoUnits, dynamic, countdown] : cases) {
        EXPECT_EQ(GetTimeStringFormattingShort(seconds), twoUnits);
        EXPECT_EQ(GetTimeStringFormattingShortByLocalize(seconds), twoUnits);
        EXPECT_EQ(GetTimeStringFormattingDynamicByLocalize(seconds), dynamic);
        EXPECT_EQ(GetTimeStringFormattingDynamic(seconds), countdown);
    }
    EXPECT_EQ(GetTimeStringFormattingDynamic(-90), "");
    // The colour wraps the numbers and leaves the unit letters plain. With the last argument
    // false, units that are zero are skipped, except the seconds, which stay as 0.
    EXPECT_EQ(GetTimeStringFormattingByLocalize(59, Config::TimeOfDay::M_S, "red"),
              "<color=red>0</color>m<color=red>59</color>s");
    EXPECT_EQ(GetTimeStringFormattingByLocalize(3600, Config::TimeOfDay::All, "red", false),
              "<color=red>1</color>h<color=red>0</color>s");
}

TEST_F(FormattingTest, ItemNamesAndBuffValues) {
    EXPECT_EQ(GetItemName(Config::TYPE_ITEM::GOODS, 2), "Gold");
    EXPECT_EQ(GetItemName(Config::TYPE_ITEM::CARD, 12), "Ada");
    EXPECT_EQ(GetItemName(Config::TYPE_ITEM::BUFF, 1), "");

    using enum Config::TYPE_BUFF;
    EXPECT_EQ(AddPercent(ATK_PER_INCREMENT, 0.1f), "10%");
    // Percentages keep their decimals and so does the invincibility time, but a flat attack bonus
    // is cut to a whole number: 1'234'567.5 loses its half. Passing true sends it through the unit
    // groups instead.
    EXPECT_EQ(AddPercent(ATTRIBUTE_DECREMENT_DMG_PER_DECREMENT, 0.12345f), "12.345%");
    EXPECT_EQ(AddPercent(SCROLL_INVINCIBILITY_TIME, 1.5f), "1.5");
    EXPECT_EQ(AddPercent(ATK_INCREMENT, 1'234'567.5f), "1234567");
    EXPECT_EQ(AddPercent(ATK_INCREMENT, 1'234'567, true), "1M234K");

    EXPECT_EQ(GetShopBuffTimeSpan(600'050).TotalMinutes(), 60);
    EXPECT_EQ(GetShopBuffValue(600'050), 1.5f);
}

// Upper and lower case make no difference, a bare language code is enough, and both an unsupported
// language and an empty code end up as English.
TEST(Formatting, LocalesChooseALanguage) {
    const std::pair<const char*, Language> cases[] = {
        {"ko_KR", Language::ko},     {"de", Language::de},    {"zh_cn", Language::zh_chs}, {"zh_CN", Language::zh_chs},
        {"zh_TW", Language::zh_cht}, {"pt_BR", Language::en}, {"", Language::en}};
    for (const auto& [code, language] : cases) EXPECT_EQ(GetLanguageOfLocale(code), language) << code;
}

TEST(Chance, RollsRunFromOneTo999) {
    Random random(1);
    // Declared after the generator, so the override ends before the generator is destroyed. The
    // fixed seed makes the count below repeatable.
    const Random::Override seeded(random);
    int rare = 0;
    for (int roll = 0; roll < 20'000; ++roll) {
        ASSERT_FALSE(CheckRate(0.0009f));
        ASSERT_TRUE(CheckRate(0.999f));
        rare += CheckRate(0.001f);
    }
    // One roll value out of 999 passes a rate of 0.001, so 20'000 rolls give about 20 hits.
    EXPECT_NEAR(rare, 20, 15);
}

}  // namespace
