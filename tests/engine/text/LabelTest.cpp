/*
 * Follows text from markup through shaping and line breaking to fitted labels, carets and drawn
 * pixels. The markup tests need no engine, while the others use the fixture's fonts and window.
 * Line breaks are compared as strings, by mapping ranges of glyphs back to characters, and drawing
 * is compared by reading back whole frames.
 */
#include "engine/text/Label.h"

#include "engine/core/FrameCosts.h"
#include "engine/core/Parallel.h"
#include "engine/core/Unicode.h"
#include "engine/host/LeakExemption.h"
#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "support/HarnessTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Lines = std::vector<std::string>;

/// Outlined and shadowed, in several scripts and so in several faces.
constexpr std::string_view kManyGlyphs = "Ausrüstung 장비 강화하기 获得奖励 ภาษาไทย 0123456789";
const TextStyle kOutlined{.size = 36, .wrap = true, .outline = 3, .shadow = {2, -2}};

class LabelTest : public EngineTest {
protected:
    Label& AddLabel(std::string_view text, Vec2 size, const TextStyle& style) {
        auto& label = Ui().AddChild("Label").AddComponent<Label>();
        label.GetNode().SetSize(size);
        label.SetStyle(style);
        label.SetText(text);
        return label;
    }

    /// `width` is in multiples of the font size.
    static Lines Wrap(std::string_view text, float width) {
        const ShapedText shaped(Markup::Parse(text), FontRole::Display);
        const std::u32string& characters = shaped.Text().characters;
        // A line's end may be one past the last glyph, which has no character to give, so the end
        // of the text stands in for it.
        const auto at = [&](size_t glyph) {
            return glyph < shaped.Glyphs().size() ? shaped.Glyphs()[glyph].character : characters.size();
        };
        Lines lines;
        for (const TextLine& line : shaped.BreakIntoLines(width))
            lines.push_back(Unicode::Encode(characters.substr(at(line.begin), at(line.end) - at(line.begin))));
        return lines;
    }
};

TEST(MarkupTest, TakesOutOnlyTheTagsItKnows) {
    const auto plain = [](std::string_view text) { return Unicode::Encode(Markup::Parse(text).characters); };
    // Known colour tags go, even a closing one that nothing opened. A colour of two digits, an
    // unknown tag and a lone bracket stay as text, and a byte that is not UTF-8 becomes the
    // replacement character.
    const std::pair<const char*, const char*> cases[] = {{"<color=#FF0000>a</color><#00FF0080>b<color=red>c", "abc"},
                                                         {"</color>a < b > c", "a < b > c"},
                                                         {"<color=#12>a<b><", "<color=#12>a<b><"},
                                                         {"<<#FFFFFF>>", "<>"},
                                                         {"a\xFF", "a\uFFFD"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(plain(text), expected);

    const std::string hostile = "</color><#FF0000><lt>";
    // Escaping must undo itself in parsing, so that text which looks like tags is shown as it was
    // typed.
    EXPECT_EQ(plain(Markup::Escape(hostile)), hostile);
}

TEST(MarkupTest, ColoursNest) {
    const Color red = Color::Rgb(0xFF0000);
    // One entry for each character left: a closing tag brings back the colour around it, so "c" is
    // red again, and "d", outside all tags, has none.
    EXPECT_EQ(Markup::Parse("<#FF0000>a<color=#0000FF>b</color>c</color>d").colors,
              (std::vector<std::optional<Color>>{red, Color::Rgb(0x0000FF), red, std::nullopt}));
}

TEST_F(LabelTest, WrapsEachScriptByItsOwnRules) {
    // A space stays at the end of the line it breaks, and a newline at the very end still opens an
    // empty line.
    EXPECT_EQ(Wrap("one two\n\nthree\n", 2.6f), (Lines{"one ", "two", "", "three", ""}));
    // Thai has no spaces between words, so these breaks need knowledge of the words themselves.
    EXPECT_EQ(Wrap("ภาษาไทยง่าย", 2.9f), (Lines{"ภาษา", "ไทย", "ง่าย"}));
    EXPECT_EQ(Wrap("장비 강화하기", 4.5f), (Lines{"장비 ", "강화하기"}));
    // Four characters would fit in 4.2, but the full stop may not begin a line, so the character
    // before it moves down too.
    EXPECT_EQ(Wrap("获得奖励。好", 4.2f), (Lines{"获得奖", "励。好"}));
    // A width too small for even one character still puts one on each line rather than none.
    EXPECT_EQ(Wrap("abc", 0.01f), (Lines{"a", "b", "c"}));
}

TEST_F(LabelTest, EveryLanguageHasItsGlyphs) {
    const ShapedText text(Markup::Literal("éßñœ¿€×…→★ 한국어 日本語かな 繁體 简体 ไทย"), FontRole::Display);
    // Glyph 0 is the one a font shows for characters it lacks.
    for (const ShapedGlyph& glyph : text.Glyphs()) EXPECT_NE(glyph.id, 0u) << glyph.character;

    Fonts& fonts = Fonts::Current();
    fonts.SetLanguage("ja");
    // Chinese and Japanese share this character's code but draw it differently, so the language
    // has to decide the face.
    const FontFace* japanese = &fonts.FaceFor(U'骨', FontRole::Display);
    fonts.SetLanguage("zh_chs");
    EXPECT_NE(&fonts.FaceFor(U'骨', FontRole::Display), japanese);
}

TEST_F(LabelTest, ShrinksNoFurtherThanAllowed) {
    Label& label = AddLabel("Ausrüstungsverbesserung", {}, {.size = 40, .minSize = 20, .wrap = true});
    const Vec2 preferred = label.PreferredSize();
    // At exactly the preferred size, rounding must not make the text shrink.
    label.GetNode().SetSize(preferred);
    EXPECT_EQ(label.FittedSize(), 40);

    label.GetNode().SetSize({preferred.x * 0.75f, 200});
    // Width goes with font size, so three quarters of it calls for about 40 * 0.75 = 30. The
    // single word stays on one line although wrapping is on.
    EXPECT_NEAR(label.FittedSize(), 29.5f, 1);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Overflows());

    label.GetNode().SetSize({preferred.x * 0.3f, 24});
    // This width would call for about 12, below the least size allowed, so the size stops at 20
    // and the text overflows.
    EXPECT_EQ(label.FittedSize(), 20);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, CaretsAndPointsAgree) {
    // With markup off, "<b>" counts as three characters. The text also has a line break and
    // characters of several bytes, where an index of bytes would go astray.
    const Label& label = AddLabel("fi 한글\n<b>", {300, 100}, {.align = TextAlign::Left, .markup = false});
    // Positions are measured from the label's centre, so the left edge of a width of 300 is at
    // -150.
    EXPECT_EQ(label.CaretAt(0).min.x, -150);
    // One index more than there are characters: the caret may also stand after the last.
    for (int index = 0; index <= label.CharacterCount(); ++index)
        EXPECT_EQ(label.CaretIndexAt(label.CaretAt(index).Center()), index);
}

TEST_F(LabelTest, AFaceRasterisesOnManyThreadsAtOnceWhatItDoesOnOne) {
    const ShapedText text(Markup::Literal(kManyGlyphs), FontRole::Display);
    const std::vector<ShapedGlyph>& glyphs = text.Glyphs();
    std::string error;
    std::vector<GlyphBitmap> alone;
    for (const ShapedGlyph& glyph : glyphs) {
        alone.push_back(glyph.face->Rasterise(glyph.id, 40, 3, error));
        // Two blank bitmaps would compare equal, so glyphs other than spaces must first prove to
        // have some width.
        if (text.Text().characters[glyph.character] != U' ') {
            ASSERT_GT(alone.back().bitmap.width, 10) << "a blank glyph for character " << glyph.character;
        }
    }

    // Repeating the list lets the same glyph of the same face be asked for by several calls at
    // once.
    constexpr int kRounds = 8;
    std::vector<GlyphBitmap> together(glyphs.size() * kRounds);
    // Each call has its own place for the result and for the error, so the calls share only the
    // faces.
    std::vector<std::string> errors(together.size());
    Parallel::For(static_cast<int>(together.size()), [&](int index) {
        const ShapedGlyph& glyph = glyphs[index % glyphs.size()];
        together[index] = glyph.face->Rasterise(glyph.id, 40, 3, errors[index]);
    });
    EXPECT_EQ(error, "");
    EXPECT_THAT(errors, testing::Each(""));
    for (size_t index = 0; index < together.size(); ++index) {
        const GlyphBitmap& expected = alone[index % glyphs.size()];
        ASSERT_EQ(together[index].bitmap.pixels, expected.bitmap.pixels) << "glyph " << index % glyphs.size();
        ASSERT_EQ(together[index].lowerLeft, expected.lowerLeft) << "glyph " << index % glyphs.size();
    }
}

TEST_F(LabelTest, NewTextShowsWholeInTheFirstFrameThatDrawsItWithItsGlyphsRasterisedTogether) {
    Renderer& renderer = GetWindow().GetRenderer();
    const auto drawFrame = [&] {
        const LeakExemption graphicsDriver;
        renderer.DrawFrame();
        return renderer.ReadPixels();
    };
    Label* label = &AddLabel(kManyGlyphs, {600, 400}, kOutlined);
    FrameCosts::Enable(true);
    // Throws away what was gathered before, so that the next summary covers the first frame alone.
    FrameCosts::TakeSummary();
    const Bitmap first = drawFrame();
    const std::string costs = FrameCosts::TakeSummary(0);
    FrameCosts::Enable(false);
    EXPECT_THAT(costs, Not(HasSubstr("rasterising glyphs"))) << "rasterised one after another";

    // A label of its own lays its glyphs out afresh from the atlas.
    label->GetNode().Destroy();
    label = &AddLabel(kManyGlyphs, {600, 400}, kOutlined);
    drawFrame();
    // The second frame with the new label is the one compared, when its glyphs are already in the
    // atlas. No difference means that the first frame lacked nothing.
    const Bitmap again = drawFrame();
    EXPECT_EQ(LargestDifference(first, again), 0);
}

TEST_F(LabelTest, DrawsOnlyTheVisibleCharactersInTheirColours) {
    Label& label = AddLabel("<#FF0000>H<#00FF00>H", {}, {.size = 200});
    const auto shows = [this](Pixel wanted) {
        const Bitmap frame = Capture();
        // Only exact matches count, so pixels blended at a glyph's edge do not; the large size
        // leaves plenty of pure ones inside the strokes.
        return std::count(frame.pixels.begin(), frame.pixels.end(), wanted) > 0;
    };
    EXPECT_TRUE(shows({0, 255, 0, 255}));
    label.SetVisibleCharacters(1);
    EXPECT_TRUE(shows({255, 0, 0, 255}));
    EXPECT_FALSE(shows({0, 255, 0, 255}));
}

}  // namespace
