/*
 * Fills numbered placeholders in a pattern with arguments that became text when they were
 * constructed. The pattern is scanned from left to right: plain characters are copied, and what
 * stands between two braces is split into index, width and style, then looked up, styled and
 * padded. Numbers stay decimal text until a style is applied, and dates stay ticks until they are
 * shown. A pattern with bad placeholders logs one warning, however many there are.
 */
#include "engine/core/Format.h"

#include <cmath>

#include "engine/core/BigInt.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kWidestField = 256;

std::string RealText(double number, int significantDigits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // One digit stands before the point, hence the minus one: 0.1f with 7 digits becomes
    // "1.000000e-01", which rounds away its binary error.
    return fmt::format("{:.{}e}", number, significantDigits - 1);
}

/// A positive width aligns to the right and a negative one to the left.
std::string Aligned(const std::string& text, int width) {
    // Text wider than its field is kept whole, as the padding stops at 0. "abc" gets two spaces in
    // front for width 5 and two behind for -5.
    const std::string padding(std::max(std::abs(width) - Unicode::Utf16Length(text), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

/// The text for `placeholder`, given without its braces; nothing when it cannot be filled.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    // "0,-8:N2" splits into the head "0,-8" and the style "N2". Without a colon the head is
    // everything, and the minimum keeps substr from starting past the end, which would throw.
    const std::string_view style = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const auto index = Strings::ToInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : Strings::ToInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    // The limit keeps a pattern from asking for huge padding; a width of 300 leaves the
    // placeholder as written.
    if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;
    return Aligned(arguments[*index].ToString(style), *width);
}

}  // namespace

FormatArgument::FormatArgument(std::string_view text) : kind_(Kind::Text), text_(text) {}
FormatArgument::FormatArgument(long long number) : kind_(Kind::Number), text_(std::to_string(number)) {}
FormatArgument::FormatArgument(unsigned long long number) : kind_(Kind::Number), text_(std::to_string(number)) {}
// NaN and the infinities count as text, since number styles work on digits; any style given for
// them is ignored.
FormatArgument::FormatArgument(float number)
    : kind_(std::isfinite(number) ? Kind::Number : Kind::Text), text_(RealText(number, kFloatDigits)) {}
FormatArgument::FormatArgument(double number)
    : kind_(std::isfinite(number) ? Kind::Number : Kind::Text), text_(RealText(number, kDoubleDigits)) {}
FormatArgument::FormatArgument(const BigInt& number) : kind_(Kind::Number), text_(number.ToString()) {}
FormatArgument::FormatArgument(const DateTime& date) : kind_(Kind::Date), text_(std::to_string(date.Ticks())) {}

std::string FormatArgument::ToString(std::string_view style) const {
    if (kind_ == Kind::Text) return text_;
    if (kind_ == Kind::Number) return FormatNumber(text_, style);
    // The text was written from the ticks by the date constructor, so the result is used without a
    // check.
    const DateTime date = DateTime::FromTicks(*Strings::ToInt64(text_));
    return style.empty() ? date.ToString() : date.ToString(style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    bool wellFormed = true;
    for (std::string_view rest = pattern; !rest.empty();) {
        // These defaults copy one character as it stands, which also covers a placeholder that
        // cannot be filled.
        std::size_t used = 1;
        std::optional<std::string> filled;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            used = 2;
        } else if (rest.front() == '{') {
            // Stopping at either brace lets a later placeholder survive a broken one: "{0{1}"
            // copies "{0" and then fills "{1}".
            const std::size_t end = rest.find_first_of("{}", 1);
            if (end != std::string_view::npos && rest[end] == '}') filled = Fill(rest.substr(1, end - 1), arguments);
            if (filled) used = end + 1;
            wellFormed &= filled.has_value();
        }
        // For a doubled brace one character is copied while two are consumed.
        text += filled ? std::string_view(*filled) : rest.substr(0, 1);
        rest.remove_prefix(used);
    }
    if (!wellFormed) Log::Warning("The pattern \"{}\" does not fit its {} arguments", pattern, arguments.size());
    return text;
}
