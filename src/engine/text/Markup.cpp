/*
 * Splits tagged text into plain characters and an optional colour for each. `Parse` goes through
 * the UTF-8 bytes, taking a tag whole when it knows it and otherwise decoding a single character,
 * so a "<" that opens no known tag is shown. Nested colours form a stack whose top colours the
 * next character.
 */
#include "engine/text/Markup.h"

#include "engine/core/Unicode.h"

namespace {

constexpr std::string_view kLessThan = "<lt>";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::string_view kOpeningTag = "<color=";
// In bytes, brackets included. `<color="#RRGGBBAA">` has 19, and the limit keeps a stray "<" from
// searching the whole text.
constexpr size_t kLongestTag = 20;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x5AA9FF},   {"cyan", 0x4FE6F0},  {"gray", 0xA0A0B0},  {"green", 0x6BE85A},
    {"grey", 0xA0A0B0},   {"lime", 0xA6FF3C},   {"red", 0xFF5252},   {"white", 0xFFFFFF}, {"magenta", 0xFF5CE1},
    {"orange", 0xFF9F2E}, {"purple", 0xC07BFF}, {"yellow", 0xFFE14A}};

/// The colour that `tag`, with its brackets, opens.
std::optional<Color> ColorOf(std::string_view tag) {
    if (!tag.starts_with("<#") && !tag.starts_with(kOpeningTag)) return std::nullopt;
    // Both forms leave `#RRGGBB>`: the "#" of `<#` is part of the colour, while `<color=` goes
    // entirely.
    tag.remove_prefix(tag[1] == '#' ? 1 : kOpeningTag.size());
    tag.remove_suffix(1);
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == tag) return Color::Rgb(rgb);
    }
    return Color::Parse(tag);
}

/// The bracketed start of `text`; empty when there is none.
std::string_view LeadingTag(std::string_view text) {
    if (text.front() != '<') return {};
    const size_t end = text.substr(0, kLongestTag).find('>');
    return end == text.npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

StyledText Markup::Parse(std::string_view text) {
    StyledText styled;
    std::vector<Color> open;
    const auto add = [&](char32_t character) {
        styled.characters += character;
        styled.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    };
    for (size_t offset = 0; offset < text.size();) {
        const std::string_view tag = LeadingTag(text.substr(offset));
        if (tag == kLessThan) {
            add('<');
        } else if (tag == kClosingTag) {
            // A closing tag with nothing open is dropped, not shown.
            if (!open.empty()) open.pop_back();
        } else if (const auto color = ColorOf(tag)) {
            open.push_back(*color);
        } else {
            // `Next` moves `offset` itself, so the step below is skipped.
            add(Unicode::Next(text, offset));
            continue;
        }
        offset += tag.size();
    }
    return styled;
}

StyledText Markup::Literal(std::string_view text) {
    StyledText styled{Unicode::Decode(text)};
    styled.colors.resize(styled.characters.size());
    return styled;
}

std::string Markup::Escape(std::string_view text) {
    std::string escaped;
    // Only "<" can start a tag, and in UTF-8 that byte is never part of a longer character, so
    // going byte by byte is enough.
    for (const char& byte : text) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
    return escaped;
}
