#include "engine/core/Unicode.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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

/// Full-width and other compatibility forms become the plain ones, case is folded and format characters go.
icu::UnicodeString FoldCompatibilityAndCase(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    icu::UnicodeString folded;
    if (U_SUCCESS(status)) folded = fold->normalize(text, status);
    if (U_FAILURE(status)) Fail("ICU cannot fold text: {}", u_errorName(status));
    return folded;
}

icu::UnicodeString TrimWhiteSpace(const icu::UnicodeString& text) {
    int32_t end = text.length();
    while (end > 0 && u_isUWhiteSpace(text.char32At(end - 1))) end = text.moveIndex32(end, -1);
    int32_t start = 0;
    while (start < end && u_isUWhiteSpace(text.char32At(start))) start = text.moveIndex32(start, 1);
    return {text, start, end - start};
}

/// Shared by all threads: once opened, a checker may be used by several at once.
const USpoofChecker* SpoofChecker() {
    static const USpoofChecker* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status)) Fail("ICU has no look-alike data: {}", u_errorName(status));
        return opened;
    }();
    return checker;
}

/// Each character replaced by the one that it is most often taken for, decomposed.
icu::UnicodeString Skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(SpoofChecker(), 0, text, skeleton, &status);
    if (U_FAILURE(status)) Fail("ICU cannot map look-alikes: {}", u_errorName(status));
    return skeleton;
}

/// In Latin, Greek and Cyrillic a mark over or under a letter is small beside it, so "Bọb" reads as "Bob" in a
/// line of chat. Elsewhere marks make other letters (the voicing marks of kana, the vowels and tones of Thai), and
/// they stay. `text` is decomposed.
icu::UnicodeString WithoutMarksOnAlphabets(const icu::UnicodeString& text) {
    constexpr std::array kAlphabets{USCRIPT_LATIN, USCRIPT_GREEK, USCRIPT_CYRILLIC, USCRIPT_COMMON};
    icu::UnicodeString kept;
    bool onAlphabet = true;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 character = text.char32At(at);
        if (u_charType(character) == U_NON_SPACING_MARK) {
            if (onAlphabet) continue;
        } else {
            UErrorCode status = U_ZERO_ERROR;
            onAlphabet = std::ranges::find(kAlphabets, uscript_getScript(character, &status)) != kAlphabets.end();
        }
        kept.append(character);
    }
    return kept;
}

/// The scripts that a character is written in; none for digits, punctuation, symbols and marks, which go with any.
std::vector<UScriptCode> ScriptsOf(UChar32 character) {
    constexpr int kMostScripts = 32;
    std::array<UScriptCode, kMostScripts> scripts{};
    UErrorCode status = U_ZERO_ERROR;
    const int count = uscript_getScriptExtensions(character, scripts.data(), kMostScripts, &status);
    if (U_FAILURE(status) || count == 0) return {};
    if (count == 1 && (scripts[0] == USCRIPT_COMMON || scripts[0] == USCRIPT_INHERITED)) return {};
    return {scripts.begin(), scripts.begin() + count};
}

bool EachIsWrittenIn(const std::vector<std::vector<UScriptCode>>& characters, auto isAmong) {
    return std::ranges::all_of(characters, [&](const auto& scripts) { return std::ranges::any_of(scripts, isAmong); });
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
    icu::UnicodeString folded = FoldCompatibilityAndCase(icu::UnicodeString::fromUTF8(std::string(text)));
    folded = TrimWhiteSpace(folded);
    // Capitals and small letters have look-alikes of their own: "Β" passes for "B" and "rn" for "m". Each case is
    // mapped in turn, from the capitals, so that names that differ only in case still fold alike.
    folded.toUpper(icu::Locale::getRoot());
    folded = Skeleton(FoldCompatibilityAndCase(Skeleton(folded)));
    std::string result;
    return FoldCompatibilityAndCase(WithoutMarksOnAlphabets(folded)).toUTF8String(result);
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsOpeningBracket(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_START_PUNCTUATION;
}

bool IsClosingBracket(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_END_PUNCTUATION;
}

bool IsHiddenOrUnassigned(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    constexpr std::uint32_t kHiddenCategories =
        U_GC_CF_MASK | U_GC_CC_MASK | U_GC_CO_MASK | U_GC_CN_MASK | U_GC_CS_MASK;
    // The blank pattern of braille is a symbol that draws nothing.
    constexpr UChar32 kBrailleBlank = 0x2800;
    // A variation selector only picks how the character before it is drawn, as in a red heart.
    return (U_GET_GC_MASK(character) & kHiddenCategories) != 0 || character == kBrailleBlank ||
           (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
            !u_hasBinaryProperty(character, UCHAR_VARIATION_SELECTOR));
}

bool IsVisibleLetterOrDigit(char32_t codePoint) {
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0 &&
           !IsHiddenOrUnassigned(codePoint);
}

bool IsUsualMixOfScripts(std::string_view text) {
    std::vector<std::vector<UScriptCode>> characters;
    for (const char32_t codePoint : Decode(text)) {
        if (auto scripts = ScriptsOf(static_cast<UChar32>(codePoint)); !scripts.empty())
            characters.push_back(std::move(scripts));
    }
    if (characters.empty()) return true;
    const auto isOnly = [](UScriptCode one) { return [one](UScriptCode script) { return script == one; }; };
    if (std::ranges::any_of(characters.front(),
                            [&](UScriptCode one) { return EachIsWrittenIn(characters, isOnly(one)); }))
        return true;
    // Chinese, Japanese and Korean writing mix their scripts with each other and with Latin.
    constexpr std::array kEastAsian{USCRIPT_LATIN,    USCRIPT_HAN,    USCRIPT_HIRAGANA,
                                    USCRIPT_KATAKANA, USCRIPT_HANGUL, USCRIPT_BOPOMOFO};
    if (EachIsWrittenIn(characters,
                        [&](UScriptCode script) { return std::ranges::find(kEastAsian, script) != kEastAsian.end(); }))
        return true;
    // Latin goes with any one other script, but for those whose letters pass for Latin ones.
    constexpr std::array kLatinLookalikes{USCRIPT_LATIN, USCRIPT_CYRILLIC, USCRIPT_GREEK, USCRIPT_CHEROKEE};
    for (const auto& scripts : characters) {
        for (const UScriptCode other : scripts) {
            if (std::ranges::find(kLatinLookalikes, other) != kLatinLookalikes.end()) continue;
            if (EachIsWrittenIn(characters,
                                [&](UScriptCode script) { return script == USCRIPT_LATIN || script == other; }))
                return true;
        }
    }
    return false;
}

bool IsVisible(char32_t codePoint) {
    constexpr std::uint32_t kVisibleCategories = U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & kVisibleCategories) != 0 &&
           !IsHiddenOrUnassigned(codePoint);
}

}  // namespace Unicode
