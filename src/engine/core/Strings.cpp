/*
 * Works on text and raw bytes without keeping any state. The number readers share one path:
 * ToNumber trims the text and drops a plus, then ReadAll insists that all of it is used. UrlDecode
 * relies on ReadAll too, for its pairs of hexadecimal digits.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/Unicode.h"

namespace Strings {
namespace {

template <class Number, class... Options>
std::optional<Number> ReadAll(std::string_view text, Options... options) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
    // Parsing stops at the first character that does not fit, so "12px" reads as 12 and is refused
    // here for what is left over. A number out of the type's range arrives as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and so fails
    // instead of passing as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    return ReadAll<Number>(std::string_view(trimmed).substr(plus ? 1 : 0));
}

bool IsUnreservedInUrl(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

}  // namespace

std::string Trim(std::string_view text) {
    // Starting both at the end makes text that is all white space come out empty.
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (Unicode::IsWhiteSpace(Unicode::Next(text, offset))) continue;
        first = std::min(first, start);
        end = offset;
    }
    return std::string(text.substr(first, end - first));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The bound includes the size, so a separator at the end still yields a last empty piece: for
    // "a," the start goes 0, 2, 3 and gives "a" and "".
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
        pieces.emplace_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, since a later piece may equal the first in content.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text as it is. Replacements are not
    // searched again: "aaa" with "aa" made "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Unicode::FoldCase(a) == Unicode::FoldCase(b);
}

std::optional<int> ToInt(std::string_view text) {
    return ToNumber<int>(text);
}

std::optional<std::int64_t> ToInt64(std::string_view text) {
    return ToNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ToUInt64(std::string_view text) {
    return ToNumber<std::uint64_t>(text);
}

std::optional<float> ToFloat(std::string_view text) {
    return ToNumber<float>(text);
}

std::optional<double> ToDouble(std::string_view text) {
    return ToNumber<double>(text);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded += IsUnreservedInUrl(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '%' && i + 2 < text.size();
        // Both digits must parse, so "%4G" stays as written. A decoded "%2B" is appended directly
        // and remains a plus, not a space.
        if (const auto byte = escape ? ReadAll<unsigned char>(text.substr(i + 1, 2), 16) : std::nullopt) {
            decoded += static_cast<char>(*byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace Strings
