// Colour tags and the positional formatter, whose patterns come from the tables and whose words come from players.

#include "engine/core/Assets.h"
#include "engine/core/BigInt.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Unicode.h"
#include "engine/core/Value.h"
#include "engine/text/Markup.h"
#include "fuzz/Fuzz.h"

namespace {

// Runs arbitrary text through the colour tags and the formatter, and checks what must hold
// whatever the text says: characters and colours pair up, escaped text reads as typed and stays
// uncoloured, and doubled braces give the pattern back. Other calls drop their result, as they
// have only to return. The seeds are shipped texts that hold the opening mark of a tag or
// placeholder, joined by handwritten ones for rarer forms.
void FuzzMarkup(std::string_view text) {
    const StyledText styled = Markup::Parse(text);
    if (styled.colors.size() != styled.characters.size())
        FuzzFail("A character has no colour, or a colour no character");

    // Words from players show exactly as typed, whatever tags they hold.
    const StyledText escaped = Markup::Parse(Markup::Escape(text));
    if (escaped.characters != Unicode::Decode(text)) FuzzFail("An escaped text reads differently");
    if (std::any_of(escaped.colors.begin(), escaped.colors.end(), [](const auto& color) { return color.has_value(); }))
        FuzzFail("An escaped text takes a colour");
}

/// Every placeholder turned into plain text: `{` and `}` doubled.
std::string Literally(std::string_view text) {
    // For example, "a{0}" becomes "a{{0}}", which formats back to "a{0}" and never reaches an
    // argument.
    std::string braced;
    for (const char c : text) braced += c == '{' || c == '}' ? std::string(2, c) : std::string(1, c);
    return braced;
}

void FuzzFormat(std::string_view pattern) {
    // Built once and shared by the runs. Placeholders count from 0, so {0} is 7 and {9} is 1e300;
    // {10} and above have no argument. The values mix signs, sizes and kinds, with the largest
    // 64-bit unsigned number and a NaN among them.
    static const std::vector<FormatArgument> arguments{7,
                                                       -1234567,
                                                       18446744073709551615ull,
                                                       0.125f,
                                                       -9876.54321,
                                                       BigInt::Parse("123456789012345678901234567890"),
                                                       "에이다",
                                                       DateTime(2026, 3, 4, 12, 30, 5),
                                                       std::nan(""),
                                                       1e300};
    // The result depends on the pattern, so there is nothing to compare it with.
    FormatList(pattern, arguments);
    if (FormatList(Literally(pattern), arguments) != pattern) FuzzFail("Doubled braces do not give the text back");

    // The part after a colon is a number or date style of its own, as a table may write one.
    const std::string_view style = pattern.substr(0, 40);
    // Each style meets all the arguments, so a number also gets date styles and a date number
    // styles. The cut at 40 characters keeps the style short; a shorter pattern is used whole.
    for (const FormatArgument& argument : arguments) argument.ToString(style);
}

// Goes down through maps but not arrays, so a string inside an array is passed over.
void CollectTexts(const Value& value, char mark, std::vector<std::string>& texts) {
    constexpr std::size_t kEnough = 400;
    // The limit counts over all files, since ShippedTexts hands the same vector to each call.
    // Reaching it stops the adding, not the walk.
    if (value.IsString() && value.AsString().find(mark) != std::string::npos && texts.size() < kEnough)
        texts.push_back(value.AsString());
    if (!value.IsMap()) return;
    for (const auto& [key, member] : value.Members()) CollectTexts(member, mark, texts);
}

/// The texts of the game that hold tags or placeholders.
std::vector<std::string> ShippedTexts(char mark) {
    std::vector<std::string> texts;
    for (const std::string& file : Assets::List("texts", ".json"))
        CollectTexts(Value::FromJson(Assets::Read(file)), mark, texts);
    return texts;
}

std::vector<std::string> MarkupSeeds() {
    std::vector<std::string> seeds = ShippedTexts('<');
    // Holds a colour inside another, a name in quotes and a last tag that is never closed.
    seeds.push_back("<color=red>a<#FF00FF80>b</color>c</color><lt>d<color=\"blue\">");
    return seeds;
}

std::vector<std::string> FormatSeeds() {
    std::vector<std::string> seeds = ShippedTexts('{');
    // The numbers refer to the arguments in FuzzFormat: {1:N1} formats -1234567 and {3:0.###}
    // formats 0.125. The last pattern mixes doubled braces with a width of 300, far wider than the
    // number it pads.
    for (const char* style : {"{0,-8:D2}", "{1:N1} {2:#,##0} {3:0.###} {4:F2} {5:P0}", "{6:yyyy-MM-dd HH:mm:ss}",
                              "{7:00} {8:0.##%} {9:#,##0.00;(#);zero}", "{{0}} {0,300}"})
        seeds.emplace_back(style);
    return seeds;
}

}  // namespace

FUZZ_TARGET(markup,
            {.run = FuzzMarkup, .seeds = MarkupSeeds, .words = {"<color=", "</color>", "<lt>", "<#", ">", "\xc3"}});
FUZZ_TARGET(format, {.run = FuzzFormat,
                     .seeds = FormatSeeds,
                     .words = {"{0", "}", ":#,##0", ":D", ":F", ":N", ":P", "0.###", "yyyy", "%", ",-", ";", "E+0"}});
