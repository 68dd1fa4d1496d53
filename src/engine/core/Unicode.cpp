#include "engine/core/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Like `Next`, but negative for a bad sequence.
UChar32 NextOrError(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    std::int32_t used = 0;
    UChar32 codePoint = 0;
    U8_NEXT(bytes, used, length, codePoint);
    offset += used;
    return codePoint;
}

/// Maps each code point on its own, so the result does not depend on a locale.
std::string MapEach(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string codePoints = Decode(text);
    for (char32_t& codePoint : codePoints) codePoint = map(static_cast<UChar32>(codePoint));
    return Encode(codePoints);
}

}  // namespace

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (NextOrError(text, offset) < 0) return false;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    return IsValid(text) ? std::string(text) : Encode(Decode(text));
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += Encode(codePoint);
    return text;
}

std::string Encode(char32_t codePoint) {
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = kReplacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    return {bytes, length};
}

char32_t Next(std::string_view text, std::size_t& offset) {
    const UChar32 codePoint = NextOrError(text, offset);
    return codePoint < 0 ? kReplacement : static_cast<char32_t>(codePoint);
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();) units += U16_LENGTH(Next(text, offset));
    return units;
}

std::string TruncateUtf16(std::string_view text, int units) {
    std::string start;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = Next(text, offset);
        if (units < U16_LENGTH(codePoint)) break;
        units -= U16_LENGTH(codePoint);
        start += Encode(codePoint);
    }
    return start;
}

std::string FoldCase(std::string_view text) {
    std::string folded;
    return icu::UnicodeString::fromUTF8(std::string(text)).foldCase().toUTF8String(folded);
}

std::string ToLower(std::string_view text) {
    return MapEach(text, u_tolower);
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

}  // namespace Unicode
