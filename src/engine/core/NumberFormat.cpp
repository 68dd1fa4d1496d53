/*
 * Writes a number, given as plain or scientific text, in a chosen style. It works on the decimal
 * digits and never on a binary value, so long integers keep all their digits and ties are judged
 * in decimal. The text becomes digits with a point position and the style becomes a picture; the
 * number is then scaled for percent, rounded, and written as a whole part and a fraction.
 */
#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Strings.h"

namespace {

constexpr int kGroupSize = 3;
constexpr int kDefaultDecimals = 2;
constexpr int kMostDigitsInStyle = 99;

/// A number as its digits and the place of the point among them.
struct Decimal {
    bool negative = false;
    std::string digits;
    // How many digits stand before the point. It may be negative or exceed the digits held:
    // "1.25e-03" has the digits 125 and the point -2, which is 0.00125.
    int point = 0;

    // Places outside the stored digits read as zero, so callers need no padding on either side.
    char DigitAt(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }

    /// Ties go away from zero.
    void Round(int decimals) {
        const int kept = point + decimals;
        // The first dropped digit decides, so it is read before the resize cuts it off.
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::clamp<int>(kept, 0, std::ssize(digits)));
        // Rounding up drops trailing nines and raises the digit before them. 129.96 to one decimal
        // keeps 1299, which becomes 12 and then 13; with the point still at 3 it reads as 130.0.
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // With no digit left to raise, the carry makes a new leading 1: 9.96 to one decimal
        // becomes 1 with the point at 2, which is 10.0.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

/// How to write a number: what every style comes down to.
struct Picture {
    std::string prefix;
    std::string suffix;
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

Decimal ReadDecimal(std::string_view text) {
    Decimal number{.negative = text.starts_with('-')};
    if (number.negative) text.remove_prefix(1);
    const std::size_t exponent = text.find('e');
    const std::string_view mantissa = text.substr(0, exponent);
    number.digits = Strings::ReplaceAll(mantissa, ".", "");
    // Without a point, find gives npos and the minimum picks the length, so "1234" has its point
    // at 4.
    number.point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
    if (exponent != std::string_view::npos) number.point += Strings::ToInt(text.substr(exponent + 1)).value_or(0);
    return number;
}

std::optional<Picture> ReadStandardStyle(std::string_view style) {
    const auto count = Strings::ToInt(style.substr(1));
    // A letter followed by something other than a count from 0 to 99 is no standard style, and the
    // caller may still read it as a picture.
    if (style.size() > 1 && (!count || *count < 0 || *count > kMostDigitsInStyle)) return std::nullopt;
    const int decimals = count.value_or(kDefaultDecimals);
    switch (std::toupper(static_cast<unsigned char>(style.front()))) {
        // No decimals are set, so a fraction is rounded away; "D3" writes 5 as "005".
        case 'D': return Picture{.leastWholeDigits = std::max(count.value_or(1), 1)};
        case 'F': return Picture{.leastDecimals = decimals, .mostDecimals = decimals};
        case 'N': return Picture{.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
        case 'P': return Picture{"", "%", 1, decimals, decimals, true, true};
        default: return std::nullopt;
    }
}

Picture ReadPicture(std::string_view style) {
    // The style must hold a '#' or '0', which `ReadStyle` checks, or there would be no start to
    // cut at.
    const std::size_t start = style.find_first_of("#0.");
    const std::size_t end = std::min(style.find_first_not_of("#0,.", start), style.size());
    const std::string_view body = style.substr(start, end - start);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string fraction = Strings::ReplaceAll(body.substr(std::min(whole.size() + 1, body.size())), ",", "");
    const std::string wholeDigits = Strings::ReplaceAll(whole, ",", "");
    // The least digits run from the first '0' to the point, and the least decimals from the point
    // to the last '0'. "$#,##0.0#" gives the prefix "$", grouping, at least one whole digit, and
    // one or two decimals. With no '0' in the fraction, rfind gives npos and adding one wraps to
    // 0.
    return {
        .prefix = std::string(style.substr(0, start)),
        .suffix = std::string(style.substr(end)),
        .leastWholeDigits = static_cast<int>(wholeDigits.size() - std::min(wholeDigits.find('0'), wholeDigits.size())),
        .leastDecimals = static_cast<int>(fraction.rfind('0') + 1),
        .mostDecimals = static_cast<int>(fraction.size()),
        .grouped = Strings::Contains(whole, ","),
        .percent = Strings::Contains(style, "%")};
}

/// An empty or unknown style shows every digit.
Picture ReadStyle(std::string_view style, const Decimal& number) {
    if (!style.empty()) {
        // Standard styles are tried first because "N0" also holds a '0' and would otherwise be
        // taken for a picture.
        if (auto picture = ReadStandardStyle(style)) return *picture;
        if (style.find_first_of("#0") != std::string_view::npos) return ReadPicture(style);
    }
    return {.mostDecimals = std::max<int>(std::ssize(number.digits) - number.point, 0)};
}

std::string WholeText(const Decimal& number, const Picture& picture) {
    std::string text;
    // `left` counts the whole digits still to write, this one included. 1234567 gets its commas
    // before the digits where 6 and 3 are left: "1,234,567".
    for (int left = std::max(number.point, picture.leastWholeDigits); left > 0; --left) {
        const char digit = number.DigitAt(number.point - left);
        // Leading zeros beyond the least digits are skipped, so under "#" a zero writes nothing.
        if (text.empty() && digit == '0' && left > picture.leastWholeDigits) continue;
        if (picture.grouped && !text.empty() && left % kGroupSize == 0) text += ',';
        text += digit;
    }
    return text;
}

std::string FractionText(const Decimal& number, const Picture& picture) {
    std::string text;
    // Fills up to the most decimals, then trims zeros down to the least: 1.5 gives ".5" under
    // "0.0##" and ".50" under "0.00".
    for (int i = 0; i < picture.mostDecimals; ++i) text += number.DigitAt(number.point + i);
    while (std::ssize(text) > picture.leastDecimals && text.back() == '0') text.pop_back();
    return text.empty() ? text : '.' + text;
}

}  // namespace

std::string FormatNumber(std::string_view text, std::string_view style) {
    Decimal number = ReadDecimal(text);
    const Picture picture = ReadStyle(style, number);
    // Moving the point two places multiplies by 100. It has to come before rounding: 0.256 under
    // "P0" is "26%", but rounded first it would be "0%".
    if (picture.percent) number.point += 2;
    number.Round(picture.mostDecimals);
    // The sign is settled after rounding, so -0.4 under "0" gives "0" and not "-0".
    const bool belowZero = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return (belowZero ? "-" : "") + picture.prefix + WholeText(number, picture) + FractionText(number, picture) +
           picture.suffix;
}
