#include "engine/core/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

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

std::string FoldLookalikes(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    icu::UnicodeString folded;
    if (U_SUCCESS(status)) folded = fold->normalize(icu::UnicodeString::fromUTF8(std::string(text)), status);
    if (U_FAILURE(status)) Fail("ICU cannot fold text: {}", u_errorName(status));

    int32_t end = folded.length();
    while (end > 0 && u_isUWhiteSpace(folded.char32At(end - 1))) end = folded.moveIndex32(end, -1);
    int32_t start = 0;
    while (start < end && u_isUWhiteSpace(folded.char32At(start))) start = folded.moveIndex32(start, 1);
    std::string result;
    return folded.tempSubStringBetween(start, end).toUTF8String(result);
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsHiddenOrUnassigned(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    constexpr std::uint32_t kHiddenCategories =
        U_GC_CF_MASK | U_GC_CC_MASK | U_GC_CO_MASK | U_GC_CN_MASK | U_GC_CS_MASK;
    // A variation selector only picks how the character before it is drawn, as in a red heart.
    return (U_GET_GC_MASK(character) & kHiddenCategories) != 0 ||
           (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
            !u_hasBinaryProperty(character, UCHAR_VARIATION_SELECTOR));
}

bool IsVisible(char32_t codePoint) {
    constexpr std::uint32_t kVisibleCategories = U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & kVisibleCategories) != 0 &&
           !IsHiddenOrUnassigned(codePoint);
}

}  // namespace Unicode
