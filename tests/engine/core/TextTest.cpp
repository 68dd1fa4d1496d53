/*
 * Holds the text helpers to exact results, mostly through tables of input and expected output:
 * number styles and patterns, UTF-16 counts, look-alike names, splitting and escaping, and dates.
 * The bad input matters as much as the good, since these helpers answer it with a fallback, an
 * empty result or a replacement character. The last test puts a clock of its own in place of the
 * real time, so its results don't depend on when or where it runs.
 */
#include <cmath>

#include "engine/core/BigInt.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/core/WallClock.h"
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

TEST(Format, WritesNumbersInEachStyle) {
    // Halves round away from zero, and on the short decimal form: 1.005f is stored slightly below
    // 1.005 but still gives 1.01. A negative number that rounds to zero loses its sign, as -0.004
    // does. A style of # alone writes nothing for zero, while 0 keeps the digit.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},
        {1500.0, "", "1500"},
        {0.0, "", "0"},
        {-7, "D2", "-07"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {0, "#,###", ""},
        {5, "00", "05"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.005f, "F2", "1.01"},
        {-0.004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {999.95, "N1", "1,000.0"},
        {0.12345, "0.###", "0.123"},
        {2.0f, "0.###", "2"},
        {0.5, "0.00#", "0.50"},
        {0.256, "0.#%", "25.6%"},
        {1e-30, "0.###", "0"},
        {NAN, "F2", "NaN"},
        {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
        {BigInt::Pow(10, 21), "#,##0", "1,000,000,000,000,000,000,000"},
    };
    for (const auto& [value, style, expected] : cases) EXPECT_EQ(FormatValue(value, style), expected) << style;
}

TEST(Format, IsSafeOnAnyPattern) {
    const ErrorWatch quiet;
    // Doubled braces stand for one. A positive width pads on the left, so {0,3} gives two spaces
    // and 7; a negative one pads on the right, so {0,-2} gives 7 and a space.
    EXPECT_EQ(Format("{1}{{{0,3}}}{0,-2}|", 7, "x"), "x{  7}7 |");
    // A pattern that can't be followed comes back whole. That covers an index without an argument,
    // such as {1} here, and a width too large to pad to.
    for (const char* pattern : {"{", "{}", "{1}", "{-1}", "{x}", "{0", "{0,999999999}", "{99999999999}", "a}"}) {
        EXPECT_EQ(Format(pattern, 7), pattern);
    }
    EXPECT_EQ(Format("{0:Q}", 7), "7");
}

TEST(Unicode, CountsUtf16AndSurvivesBadBytes) {
    // The emoji lies beyond the 16-bit range and takes two units: 1 + 1 + 2 = 4. A cut at 3 would
    // split it, so it goes entirely.
    EXPECT_EQ(Unicode::Utf16Length("a한😀"), 4);
    EXPECT_EQ(Unicode::TruncateUtf16("a한😀", 3), "a한");
    EXPECT_TRUE(Strings::EqualsIgnoreCase("STRASSE", "Straße"));
    EXPECT_EQ(Strings::Trim("\u3000 a b\n"), "a b");
    // In turn: a byte that UTF-8 never uses, an overlong slash, an encoded surrogate, and a
    // three-byte character missing its last byte.
    for (const char* bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "a\xe2\x82"}) {
        EXPECT_FALSE(Unicode::IsValid(bad));
        EXPECT_TRUE(Unicode::Sanitize(bad).ends_with("\uFFFD"));
    }
}

TEST(Unicode, FoldsNamesThatReadAlikeAndNoOthers) {
    // Case, outer spaces, full-width forms, invisible characters and letters borrowed from
    // Cyrillic or Greek fold away. Marks on Latin letters go too, but Japanese voicing marks and
    // Thai tone marks make different words and must keep names apart.
    const std::tuple<const char*, const char*, bool> pairs[] = {
        {" Ada\t", "ada", true},
        {"\uFF21\uFF24\uFF21", "ada", true},
        {"Ad\u200Ba", "ada", true},
        {"Tom", "TOM", true},
        {"Ian", "IAN", true},
        {"rn", "m", true},
        {"\u0412\u041E\u0412", "bob", true},
        {"\u0442\u0435ster", "Tester", true},
        {"\u0392\u03BF\u03B2", "Bob", true},
        {"Bo\u0323b", "Bob", true},
        {"J\u00FCrgen", "Jurgen", true},
        {"Ada", "Adam", false},
        {"\u30AB\u30A4", "\u30AC\u30A4", false},
        {"\u0E1B\u0E48\u0E32", "\u0E1B\u0E49\u0E32", false},
        {"\uAE40\uBBFC\uC900", "\uAE40\uBBFC\uC8FC", false},
    };
    for (const auto& [one, other, alike] : pairs)
        EXPECT_EQ(Unicode::FoldLookalikes(one) == Unicode::FoldLookalikes(other), alike) << one << " " << other;
}

TEST(Unicode, TellsTheMixesOfScriptsThatPeopleWrite) {
    // Latin beside Korean, Japanese or Thai is ordinary; Latin beside Cyrillic or Greek is not,
    // since their letters pass for one another.
    for (const char* usual :
         {"Knight77", "\uAE40\uBBFC\uC900", "\u3086\u304DYuki\u685C", "\uC6A9\uC0AC \u30BF\u30ED\u30A6",
          "\u0E2A\u0E21\u0E0A\u0E32\u0E22x", "\u0416\u0435\u043D\u044F", "\u30FC\u30FC", "\u2764\uFE0F7"})
        EXPECT_TRUE(Unicode::IsUsualMixOfScripts(usual)) << usual;
    for (const char* unusual : {"\u0422\u0435ster", "\u0392ob", "\u0416\u03B1", "\u0E2A\u0E21\u0627"})
        EXPECT_FALSE(Unicode::IsUsualMixOfScripts(unusual)) << unusual;
}

TEST(Strings, SplitsParsesAndEscapes) {
    EXPECT_EQ(Strings::Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(Strings::ToInt(" +12 "), 12);
    for (const char* text : {"", "1x", "+-1", "2147483648"}) EXPECT_FALSE(Strings::ToInt(text)) << text;
    EXPECT_EQ(Strings::UrlEncode("a b&é~"), "a%20b%26%C3%A9~");
    // Escapes that are broken or cut short stay as written, while a plus becomes a space.
    EXPECT_EQ(Strings::UrlDecode("%zz+%C3%A9%4"), "%zz é%4");
}

TEST(DateTime, ReadsAndWritesItsForms) {
    const DateTime moment(1994, 11, 15, 20, 2, 31);
    // The last form is nine hours ahead: 05:02:31 on the 16th is 20:02:31 on the 15th.
    for (const char* text : {"1994-11-15 20:02:31", "1994/11/15T20:02:31.000Z", "1994-11-16T05:02:31+09:00"}) {
        EXPECT_EQ(DateTime::TryParse(text), moment) << text;
    }
    for (const char* text : {"", "none", "2023-02-29", "2024-13-01", "2024-01-01 24:00", "2024-01-01 10:00 x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(moment.ToHttpString(), "Tue, 15 Nov 1994 20:02:31 GMT");
    EXPECT_EQ(DateTime::TryParseHttp(moment.ToHttpString()), moment);
    EXPECT_EQ(moment.ToString(R"(MM\/dd\/yyyy hh\:mm\:ss tt)"), "11/15/1994 08:02:31 PM");
}

TEST(DateTime, FollowsTheCalendarAndTheTimeZone) {
    EXPECT_EQ(DateTime(2024, 2, 28, 6).AddDays(1), DateTime(2024, 2, 29, 6));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
    // Sums that would leave the calendar stop at its ends, here the earliest moment and below the
    // year 9999.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime().AddSeconds(1e300).Year(), 9999);

    // The clock gives universal time and the offset makes it local: 20:00 on 31 December plus nine
    // hours is 05:00 on 1 January.
    const WallClock clock([] { return DateTime(2024, 12, 31, 20); }, TimeSpan::FromHours(9));
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 1, 1, 5));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}
