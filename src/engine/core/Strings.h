#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Strings {

/// `text` without the Unicode white space at its ends.
std::string Trim(std::string_view text);
/// The pieces between separators, empty ones included: "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The number that is the whole of `text`, apart from white space around it, if it fits the type.
std::optional<int> ToInt(std::string_view text);
std::optional<std::int64_t> ToInt64(std::string_view text);
std::optional<std::uint64_t> ToUInt64(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);
/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Undoes percent-encoding and reads '+' as a space. A malformed escape stays as written.
std::string UrlDecode(std::string_view text);

}  // namespace Strings
