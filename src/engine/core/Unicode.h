#pragma once

#include <string>
#include <string_view>

/// UTF-8 text. Every function accepts invalid input and reads each bad sequence as U+FFFD.
namespace Unicode {

bool IsValid(std::string_view text);
/// `text` with its bad sequences replaced.
std::string Sanitize(std::string_view text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);
/// The code point that starts at `offset`, which must lie inside `text` and is moved past it.
char32_t Next(std::string_view text, std::size_t& offset);

/// The length in UTF-16 units, which is how the limits on names and messages are counted.
int Utf16Length(std::string_view text);
/// The longest start of `text` that has at most `units` UTF-16 units and splits no code point.
std::string TruncateUtf16(std::string_view text, int units);

/// The form in which texts that differ only in case are equal.
std::string FoldCase(std::string_view text);
std::string ToLower(std::string_view text);
/// The form in which texts that a reader cannot tell apart are equal: full-width and compatibility forms become the
/// plain ones, case is folded, invisible format characters go, and so does the white space at the ends; each
/// character becomes the one that it is taken for ("Β" of Greek and "В" of Cyrillic fold as "b", "rn" as "m", "0" as
/// "o"), and marks over and under Latin, Greek and Cyrillic letters go. Names are compared in this form. The form is
/// for comparing only: it is not meant to be shown.
std::string FoldLookalikes(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
/// Opening and closing punctuation of a pair: brackets, parentheses, braces and their kin.
bool IsOpeningBracket(char32_t codePoint);
bool IsClosingBracket(char32_t codePoint);
/// Format and other default-ignorable characters (direction overrides, zero-width ones, fillers), control characters,
/// private-use, unassigned and non-characters, and the blank braille pattern: what shows nothing, or nothing that every
/// reader agrees on. Variation selectors are not among them.
bool IsHiddenOrUnassigned(char32_t codePoint);
/// A letter, digit, punctuation mark or symbol that shows something on its own.
bool IsVisible(char32_t codePoint);
/// A letter or digit that shows something on its own.
bool IsVisibleLetterOrDigit(char32_t codePoint);
/// Whether the letters of `text` are of one script, or of scripts that are written together: Chinese, Japanese and
/// Korean with each other and with Latin, or Latin with one other script whose letters do not pass for Latin ones
/// (so not Cyrillic, Greek or Cherokee). Digits, punctuation, symbols and marks go with any script.
bool IsUsualMixOfScripts(std::string_view text);

}  // namespace Unicode
