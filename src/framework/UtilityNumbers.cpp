/*
 * Turns numbers into short text for the screens. The `NumberUnitAdd` overloads reduce their number
 * to decimal digits and leave the grouping to `WithUnits`, so `BigInt` and `uint64_t` take the
 * same path. `CalculateMoneyToString` also works on the digits and gets its letters from
 * `MoneySuffix`. Both cut the digits they don't show instead of rounding them.
 */
#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"

namespace Zun::Utility {
namespace {

constexpr size_t kHighestUnit = 5;
constexpr int kAllGroups = 0;

std::string NumberUnit(size_t group) {
    return group == 0 ? "" : GetString("common_number" + std::to_string(group));
}

std::string WithUnits(std::string_view digits, int viewCount) {
    if (digits.starts_with('-')) return "";
    const auto groupSize = static_cast<size_t>(NumberUnitCount());
    if (digits.size() <= groupSize) return std::string(digits);

    std::string text;
    // Groups count from the right: "1234567" in threes starts at group 2 with the head "1", then
    // takes "234" as group 1. The cap leaves surplus digits in the first head.
    size_t group = std::min((digits.size() - 1) / groupSize, kHighestUnit);
    for (int shown = 1;; ++shown, --group) {
        const std::string_view head = digits.substr(0, digits.size() - group * groupSize);
        const size_t firstNonZero = head.find_first_not_of('0');
        if (firstNonZero != std::string_view::npos) text.append(head.substr(firstNonZero)).append(NumberUnit(group));
        // `shown` starts at 1, so `kAllGroups` never matches and the loop runs down to group 0. It
        // must end there, because `group` is unsigned and would wrap.
        if (group == 0 || shown == viewCount) return text;
        digits.remove_prefix(head.size());
    }
}

/// The suffix of the `power`th power of a thousand: a to z, aa to zz, Aa to Zz, AA to ZZ, and then the exponent.
std::string MoneySuffix(size_t power) {
    // `power` must be at least 1. 1 gives "a", 27 "aa", 703 "Aa", and 2055, the first beyond "ZZ",
    // gives "e6165".
    constexpr size_t kLetters = 26;
    constexpr size_t kPairs = kLetters * kLetters;
    constexpr std::array kFirstPairs{"aa", "Aa", "AA"};
    if (power <= kLetters) return std::string(1, static_cast<char>('a' + power - 1));

    const size_t pair = power - kLetters - 1;
    if (pair / kPairs >= kFirstPairs.size()) return "e" + std::to_string(power * 3);
    std::string suffix = kFirstPairs[pair / kPairs];
    suffix[0] += static_cast<char>(pair % kPairs / kLetters);
    suffix[1] += static_cast<char>(pair % kLetters);
    return suffix;
}

}  // namespace

int NumberUnitCount() {
    return LocalizeExtention::GetLanguage() == Config::Language::ko ? 4 : 3;
}

std::string NumberUnitAdd(uint64_t lngNumber, int viewCount) {
    return WithUnits(std::to_string(lngNumber), viewCount);
}

std::string NumberUnitAdd(const BigInt& lngNumber, int viewCount) {
    return WithUnits(lngNumber.ToString(), viewCount);
}

std::string NumberUnitAdd(const BigInt& lngNumber) {
    return NumberUnitAdd(lngNumber, 1);
}

std::string NumberTotalUnitAdd(const BigInt& lngNumber) {
    return NumberUnitAdd(lngNumber, kAllGroups);
}

std::string CalculateMoneyToString(const BigInt& money) {
    if (money.Sign() < 0) return "-" + CalculateMoneyToString(-money);
    const std::string digits = money.ToString();
    const size_t power = (digits.size() - 1) / 3;
    // Up to three digits stand alone, which also keeps power 0 away from `MoneySuffix`. 12,999 has
    // power 1 and a two-digit head, so it becomes "12.9a".
    if (power == 0) return digits;
    const size_t headSize = digits.size() - power * 3;
    return digits.substr(0, headSize) + '.' + digits[headSize] + MoneySuffix(power);
}

std::string GetBytesStr(double bytes, int precision) {
    constexpr std::array prefixes{" B", " KiB", " MiB", " GiB", " TiB"};
    constexpr double kStep = 1024;
    size_t prefix = 0;
    // Stops at the last prefix, so larger sizes stay in TiB with a growing number.
    for (; bytes >= kStep && prefix + 1 < prefixes.size(); ++prefix) bytes /= kStep;
    return FormatValue(bytes, "F" + std::to_string(precision)) + prefixes[prefix];
}

}  // namespace Zun::Utility
