/*
 * Builds the localized texts of items, buffs and durations, and chooses the language for a locale.
 * The duration functions split their seconds with `Components` and pair each part with a word or
 * symbol at the same `Unit` index. `AddPercent` asks `ScaleOf` how a buff is measured before it
 * formats the value. `GetDeviceLanguage` passes the platform's locale code to
 * `GetLanguageOfLocale`.
 */
#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "platform/ZunNative.h"

namespace UtilityUI {
namespace {

using Config::TimeOfDay;
using Config::TYPE_BUFF;
using Config::TYPE_ITEM;

// Indexes the components, the words, the symbols and the `TimeOfDay` bits alike, so all of them
// must keep this order. `kUnitCount` is both their size and the mark for "no unit".
enum Unit { kDays, kHours, kMinutes, kSeconds, kUnitCount };

std::array<int, kUnitCount> Components(int seconds) {
    // 90061 seconds give one of each: 1 day, 1 hour, 1 minute and 1 second.
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    return {time.Days(), time.Hours(), time.Minutes(), time.Seconds()};
}

/// The largest unit above zero, or `kUnitCount`.
int LeadingUnit(const std::array<int, kUnitCount>& components) {
    // Zero seconds run through to `kUnitCount`, which is no valid index, so callers have to clamp
    // it or loop up to it.
    int unit = kDays;
    while (unit < kUnitCount && components[unit] <= 0) ++unit;
    return unit;
}

std::vector<std::string> UnitWords() {
    using Zun::GetString;
    return {GetString("common_day"), GetString("common_hour"), GetString("common_minute"), GetString("common_second")};
}

/// Takes the type as {0} and the index as {1}.
const char* NameKeyPattern(TYPE_ITEM type) {
    switch (type) {
        case TYPE_ITEM::ITEM:
        case TYPE_ITEM::GOODS: return "item_{0}_{1}";
        // Cards leave out {0}, so their key depends on the index alone.
        case TYPE_ITEM::CARD: return "str_character_{1}";
        case TYPE_ITEM::EQUIPMENT: return "equipment_{0}_{1}";
        case TYPE_ITEM::ITEM_RANDOM: return "random_{0}_{1}";
        case TYPE_ITEM::CARD_GRADE: return "card_grade_{0}_{1}";
        case TYPE_ITEM::PACKAGE: return "ad_{0}_{1}";
        case TYPE_ITEM::SOUL: return "soul_{0}_{1}";
        default: return "";
    }
}

enum class BuffScale { Percent, Seconds, Amount };

BuffScale ScaleOf(TYPE_BUFF buff) {
    // The exceptions are named first, and the range check below makes the other known buffs
    // percentages. That check relies on the order of the enum: a value after its upper bound
    // counts as an amount until the bound is moved.
    switch (buff) {
        case TYPE_BUFF::TARGET_HP_HEALING_DECREMENT_TIME_INCREMENT:
        case TYPE_BUFF::NORMAL_MONSTER_SHOCK_SEC_INCREMENT:
        case TYPE_BUFF::SCROLL_INVINCIBILITY_TIME: return BuffScale::Seconds;
        case TYPE_BUFF::ATK_SPEED_INCREMENT:
        case TYPE_BUFF::MOVE_SPEED_INCREMENT:
        case TYPE_BUFF::ATK_INCREMENT:
        case TYPE_BUFF::MAX_HP_INCREMENT:
        case TYPE_BUFF::SEC_HP_HEALING_INCREMENT: return BuffScale::Amount;
        default: break;
    }
    const bool isKnown = buff > TYPE_BUFF::NONE && buff <= TYPE_BUFF::ATTRIBUTE_DECREMENT_DMG_PER_DECREMENT;
    return isKnown ? BuffScale::Percent : BuffScale::Amount;
}

Config::Language GetChinaLanguage(std::string_view localeCode) {
    // Only a bare "zh" or the region "cn", in either case, is simplified; "zh_TW" gives `zh_cht`.
    const bool isSimplified = localeCode == "zh" || Strings::EqualsIgnoreCase(localeCode, "zh_cn");
    return isSimplified ? Config::Language::zh_chs : Config::Language::zh_cht;
}

}  // namespace

std::string GetItemName(TYPE_ITEM typeItem, int idx) {
    return Zun::GetString(Format(NameKeyPattern(typeItem), typeItem, idx));
}

std::string AddPercent(TYPE_BUFF buff, float value, bool isAddNum) {
    const BuffScale scale = ScaleOf(buff);
    // 0.125 becomes 12.5 and then "12.5%". The scaling happens here because
    // `GetPercentAsFloatingPoint` only adds the sign.
    if (scale == BuffScale::Percent) return GetPercentAsFloatingPoint(Zun::Utility::PercentValue(value));
    if (scale == BuffScale::Seconds) return GetFloatingPoint(value);
    const auto amount = Saturate<uint64_t>(value);
    // The `uint64_t` argument selects the overload that shows two groups by default. A `BigInt`
    // would select the one that shows a single group.
    return isAddNum ? Zun::Utility::NumberUnitAdd(amount) : std::to_string(amount);
}

std::string GetPercentAsFloatingPoint(float value) {
    return GetFloatingPoint(value) + "%";
}

std::string GetFloatingPoint(float value) {
    return FormatValue(value, "0.###");
}

TimeSpan GetShopBuffTimeSpan(int count) {
    constexpr int kCountsPerMinute = 10000;
    // Integer division drops the bonus digits: 600050 / 10000 is 60.
    return TimeSpan::FromMinutes(count / kCountsPerMinute);
}

float GetShopBuffValue(int count, bool isAddOne) {
    // Only the last two digits count: 600050 leaves 50, which is 0.5, or 1.5 as a multiplier with
    // `isAddOne`. The bonus therefore ends at 99%.
    const float bonus = Zun::Utility::InversePercentValue(static_cast<float>(count % 100));
    return isAddOne ? bonus + 1 : bonus;
}

std::string GetTimeStringFormattingByLocalize(int seconds, TimeOfDay timeOfDay, std::string_view hexColorCode,
                                              bool isRemaining) {
    constexpr std::array kBits{TimeOfDay::Day, TimeOfDay::Hour, TimeOfDay::Minute, TimeOfDay::Seconds};
    const auto components = Components(seconds);
    const auto words = UnitWords();
    std::string text;
    for (int unit = kDays; unit < kUnitCount; ++unit) {
        const bool isChosen = Config::ToInt(timeOfDay) & Config::ToInt(kBits[unit]);
        // Seconds are kept even at 0, so a text that includes them is never empty. Without
        // `isRemaining`, 3605 seconds show 1 hour and 5 seconds and skip the minutes.
        if (isChosen && (isRemaining || components[unit] > 0 || unit == kSeconds)) {
            text += Format("<color={0}>{1}</color>{2}", hexColorCode, components[unit], words[unit]);
        }
    }
    return text;
}

std::string GetTimeStringFormattingShortByLocalize(int seconds) {
    const auto components = Components(seconds);
    const auto words = UnitWords();
    // Stopping at minutes keeps `first + 1` inside the arrays. 45 seconds read as 0 minutes 45
    // seconds, and 0 seconds as two zeros.
    const int first = std::min<int>(LeadingUnit(components), kMinutes);
    return Format("{0}{1} {2}{3}", components[first], words[first], components[first + 1], words[first + 1]);
}

std::string GetTimeStringFormattingDynamicByLocalize(int seconds, int digitCount,
                                                     const std::vector<std::string>& timeSymbols) {
    // The loop indexes the symbols by unit, so a list of another size is refused.
    if (timeSymbols.size() != kUnitCount) return "";
    const auto components = Components(seconds);
    std::string text;
    // Zeros after the leading unit are kept: 3605 seconds with two digits and colons give
    // "01:00:05", while 65 seconds give "01:05".
    for (int unit = LeadingUnit(components); unit < kUnitCount; ++unit) {
        text += FormatValue(components[unit], "D" + std::to_string(digitCount)) + timeSymbols[unit];
    }
    return text;
}

std::string GetTimeStringFormattingDynamicByLocalize(int seconds) {
    return GetTimeStringFormattingDynamicByLocalize(seconds, 1, UnitWords());
}

std::string GetTimeStringFormattingDynamic(int seconds) {
    // The last symbol is empty so that no colon follows the seconds.
    return GetTimeStringFormattingDynamicByLocalize(seconds, 2, {":", ":", ":", ""});
}

Config::Language GetLanguageOfLocale(std::string_view localeCode) {
    using enum Config::Language;
    constexpr std::pair<std::string_view, Config::Language> kCodes[] = {{"ko", ko}, {"ja", ja}, {"th", th},
                                                                        {"es", es}, {"fr", fr}, {"de", de}};
    // Without an underscore `find` gives `npos`, and the whole code is taken as the language.
    const std::string_view languageCode = localeCode.substr(0, localeCode.find('_'));
    for (const auto& [code, language] : kCodes) {
        if (code == languageCode) return language;
    }
    // Chinese needs the full code, since the region decides the script.
    return languageCode == "zh" ? GetChinaLanguage(localeCode) : en;
}

Config::Language GetDeviceLanguage() {
    return GetLanguageOfLocale(ZunNative::getLocaleCode());
}

}  // namespace UtilityUI
