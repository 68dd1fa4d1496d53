#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class BigInt;
class DateTime;

/// One argument of `Format`: a text, a number, an enumerator (as its number) or a date.
class FormatArgument {
public:
    FormatArgument(const char* text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(const std::string& text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(std::string_view text);
    /// No text shows as nothing.
    FormatArgument(const std::optional<std::string>& text) : FormatArgument(text.value_or("")) {}
    FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(int number) : FormatArgument(static_cast<long long>(number)) {}
    FormatArgument(long number) : FormatArgument(static_cast<long long>(number)) {}
    FormatArgument(long long number);
    FormatArgument(unsigned number) : FormatArgument(static_cast<unsigned long long>(number)) {}
    FormatArgument(unsigned long number) : FormatArgument(static_cast<unsigned long long>(number)) {}
    FormatArgument(unsigned long long number);
    /// A float counts 7 significant digits and a double 15, so 0.1f shows as "0.1".
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(const BigInt& number);
    FormatArgument(const DateTime& date);
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum enumerator)
        : FormatArgument(static_cast<long long>(enumerator)) {}

    /// `style` is what follows the colon in a placeholder.
    std::string ToString(std::string_view style = "") const;

private:
    enum class Kind { Text, Number, Date };

    Kind kind_;
    /// The text itself, the number in decimal or scientific notation, or the ticks of the date.
    std::string text_;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders `{index[,width][:style]}` of `pattern`; `{{` and `}}` stand for braces.
///
/// Number styles are `D2`, `F2`, `N1`, `P0` and pictures such as `#,##0`, `0.###` and `00`; ties round away from zero.
/// A date takes the patterns of `DateTime::ToString`. Any pattern is safe: a placeholder that is malformed or has no
/// argument stays as written, with a warning in the log.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<FormatArgument>{FormatArgument(args)...});
}

/// One value in one style: `FormatValue(1234.5, "N0")` is "1,235".
inline std::string FormatValue(const FormatArgument& value, std::string_view style = "") {
    return value.ToString(style);
}
