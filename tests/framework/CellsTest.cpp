/*
 * Drives the game's reusable cells and controls through layouts written as text, and checks what a
 * player would see: visible parts, formatted numbers and positions. Build adds a layout to the UI
 * and waits briefly before anything is read from it. Several tests draw the same control
 * repeatedly, so that anything left over from an earlier draw would show. Positions are compared
 * as distances from the parent's top left corner, which keeps them independent of where the
 * control stands on the screen.
 */
#include <gmock/gmock.h>

#include "battle/formulas/MasterData.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"
#include "framework/arrangement/DynamicProgressBar.h"
#include "framework/cells/CellItem.h"
#include "framework/cells/CellStat.h"
#include "framework/cells/DrawHelper.h"
#include "framework/controls/BtnIconPrice.h"
#include "support/ScreenTest.h"
#include "tables/rows/BuffTables.h"

using namespace Config;
using testing::ElementsAre;

namespace {

class CellsTest : public ScreenTest {
protected:
    // Adds to the UI without removing earlier builds, so a test that builds several layouts should
    // read through the returned node and not by name.
    Node& Build(const std::string& xml) {
        Node& node = Ui().AddChild(Layouts::BuildFromText(xml, "test"));
        Wait(0.1);
        return node;
    }

    /// How far the node's top left corner is from its parent's, y downwards.
    static Vec2 CornerOf(const Node& node) {
        const Rect own = node.WorldRect();
        const Rect parent = node.Parent()->WorldRect();
        // World y grows upwards, so the vertical distance is the parent's top less the node's own:
        // a top at 500 under a parent's top at 600 gives 100.
        return {own.min.x - parent.min.x, parent.max.y - own.max.y};
    }
};

TEST_F(CellsTest, AnItemCellShowsOnlyThePartsOfItsLatestKind) {
    CellItem& cell = *Build("<CellItem/>").GetComponent<CellItem>();
    const auto draw = [&](TYPE_ITEM type, int index, uint64_t count) {
        // The one cell serves every draw, so it is reset before each kind; a part that survived
        // the reset would appear in the next list. The list follows the order of the names below,
        // which is the order ElementsAre expects.
        cell.InitDraw();
        cell.DrawInfo(type, index, count);
        std::vector<std::string> shown;
        for (const char* part : {"ImgCellIcon", "ImgIconCharacter", "ImgIconEquip", "ImgBgGrade", "ImgGradeLabel"}) {
            if (IsVisible(part)) shown.push_back(part);
        }
        return shown;
    };
    EXPECT_THAT(draw(TYPE_ITEM::EQUIPMENT, 131, 1), ElementsAre("ImgIconEquip", "ImgBgGrade", "ImgGradeLabel"));
    EXPECT_THAT(draw(TYPE_ITEM::CARD, 0, 1), ElementsAre("ImgBgGrade"));
    EXPECT_THAT(draw(TYPE_ITEM::PACKAGE, 5, 1), ElementsAre());
    EXPECT_THAT(draw(TYPE_ITEM::GOODS, 2, 5'001'234'567), ElementsAre("ImgCellIcon"));
    // The count is beyond 32 bits. The cell keeps the billions and millions and drops the
    // remaining 234,567.
    EXPECT_EQ(TextOf("TextCellText"), "x 5B1M");
    draw(TYPE_ITEM::BUFF, 21, 600050);
    EXPECT_EQ(TextOf("TextCellText"), "x1.5");
}

TEST_F(CellsTest, TheTooltipShowsOnScreenWhileAnItemIsHeld) {
    CellItem& cell = *Build(R"(<CellItem name="Cell" anchor="top-right"/>)").GetComponent<CellItem>();
    const auto pressOn = [&](TYPE_ITEM type) {
        cell.DrawInfo(type, 1, 1);
        // Emits the press directly and sends no release, so the tooltip stays up while it is
        // examined.
        cell.GetButton().PointerDown().Emit();
        Wait(0.1);
    };
    // The card comes first, while no tooltip has been opened yet, so its absence cannot be due to
    // an earlier one closing.
    pressOn(TYPE_ITEM::CARD);
    EXPECT_FALSE(IsVisible("PopupInfoSmall"));

    pressOn(TYPE_ITEM::ITEM);
    EXPECT_EQ(TextOf("PopupInfoSmall/TextTitle"), Zun::GetString("item_1_1"));
    EXPECT_NE(TextOf("PopupInfoSmall/TextDesc"), "");
    // The cell stands in the top right corner, where a bubble would most easily run off the
    // screen, so the bubble's upper right corner is the one tested.
    EXPECT_TRUE(Ui().WorldRect().Contains(Find("PopupInfoSmall/Bubble").WorldRect().max));
    // Unlike the emitted press, this one ends with a release, which must close the tooltip.
    Hold("Cell", 0.2);
    Wait(0.1);
    EXPECT_FALSE(IsVisible("PopupInfoSmall"));
}

TEST_F(CellsTest, AStatLineNotesItsCapOnlyWhenThereIsOne) {
    CellStat& line = *Build("<CellStat/>").GetComponent<CellStat>();
    const Game::Model::MasterData hero{.Atk = 1234567, .CrtProb = 0.255f, .DoubleProb = 0.3f, .OriginMoveSpeed = 2.5f};
    const auto value = [&](TYPE_STAT stat, float cap, bool drawsCap) {
        // A fresh row replaces the old one on each call, so no cap carries over from the previous
        // check.
        Zun::BuffMaxData row;
        row.max = cap;
        Zun::GetTable<Zun::BuffMax>().SetData(ToInt(TYPE_BUFF::DOUBLE_ATK_PROB_PER_INCREMENT), row);
        GorvaneHelpers::DrawHelper::DrawInfoStat(line, hero, stat, drawsCap);
        return line.TextValue->Text();
    };
    EXPECT_EQ(value(TYPE_STAT::ATK, 0, true), "1M234K567");
    // The row written above caps another stat, so a cap of 0.1 leaves this 25.5% unmarked.
    EXPECT_EQ(value(TYPE_STAT::CRT_PROB, 0.1f, true), "25.5%");
    EXPECT_EQ(value(TYPE_STAT::MOVE_SPEED, 0, true), "2.5");
    EXPECT_EQ(value(TYPE_STAT::DOUBLE_PROB, 0.3f, true), "<#ff0000>30% (MAX)</color>");
    EXPECT_EQ(value(TYPE_STAT::DOUBLE_PROB, 0.3f, false), "30%");
    // A cap of zero means that there is none; otherwise any value would count as having reached
    // it.
    EXPECT_EQ(value(TYPE_STAT::DOUBLE_PROB, 0, true), "30%");
}

TEST_F(CellsTest, APriceButtonRunsTheCallbackItHoldsAtTheClick) {
    BtnIconPrice& button = *Build(R"(<BtnIconPrice name="Buy"/>)").GetComponent<BtnIconPrice>();
    button.SetPrice(TYPE_ITEM::GOODS, 1, 1234567);
    EXPECT_EQ(TextOf("TextPrice"), "1234567");

    std::string clicks;
    // No callback is set yet: this tap must do nothing, and clicks stays empty.
    Tap("Buy");
    button.OnClickCallback = [&, word = std::string("the first callback, ")] {
        // Replaces the very function that is running, and only then reads the captured word. The
        // button therefore has to keep the running callback alive until it returns, while the next
        // tap runs the new one.
        button.OnClickCallback = [&] { clicks += "the second"; };
        clicks += word;
    };
    Tap("Buy");
    Tap("Buy");
    EXPECT_EQ(clicks, "the first callback, the second");
}

// Five children in a uniform grid make 3 columns and 2 rows, so a cell is 200 by 300 and child 4
// starts at 200, 300. In the nudged case child 9 is second in the third row, at 100 plus half a
// cell. Centring a block of 400 by 200 in 600 adds 100 and 200, which puts child 7 at 400, 300. In
// the last case four children select cells of 50 by 60 over the given 100, and the corner lies 7
// and 5 beyond one cell.
TEST_F(CellsTest, ADynamicGridShapesItselfToItsChildren) {
    const struct {
        const char* attributes;
        int children;
        Vec2 lastCorner;
        Vec2 cell;
    } cases[] = {
        {R"(fitType="uniform")", 5, {200, 300}, {200, 300}},
        {R"(fitType="height")", 5, {0, 400}, {300, 200}},
        {R"(fitType="fixed-columns" columns="4" cell="100" nudge="true")", 10, {150, 200}, {100, 100}},
        {R"(fitType="fixed-columns" columns="4" cell="100" align="center")", 8, {400, 300}, {100, 100}},
        {R"(fitType="fixed-both" cell="100" gridLayouts="3 4 2 2" gridConditions="3 4 50 60 5 0 0 7")",
         4,
         {57, 65},
         {50, 60}},
    };
    for (const auto& [attributes, children, lastCorner, cell] : cases) {
        const Node& grid = Build(
            fmt::format(R"(<DynamicGridLayout size="600" {}><Repeat count="{}"><Node/></Repeat></DynamicGridLayout>)",
                        attributes, children));
        EXPECT_EQ(CornerOf(grid.Child(children - 1)), lastCorner) << attributes;
        EXPECT_EQ(grid.Child(0).Size(), cell) << attributes;
    }
    // An empty grid has no rows or columns to divide by, and must come out with no size at all.
    EXPECT_EQ(Build(R"(<DynamicGridLayout width="fit" height="fit"/>)").Size(), Vec2{});
}

TEST_F(CellsTest, AProgressBarPlacesAndReusesItsMarkers) {
    Node& root =
        Build(R"(<DynamicProgressBar width="400"><Node name="ObjCell" size="0" active="false"/></DynamicProgressBar>)");
    auto& bar = *root.GetComponent<DynamicProgressBar>();
    bar.IsFitCondition = true;
    std::vector<int> thresholds{30, 10, 20};
    std::vector<float> positions;
    // Markers have no size, so their corner is the place they mark. Threshold 10 of 40 on a width
    // of 400 lies at 100. The callback meets the markers in ascending order although the
    // thresholds are not sorted.
    bar.DrawInfo(thresholds, 0, 40, 30, [&](Node& marker, int, int) { positions.push_back(CornerOf(marker).x); });
    EXPECT_THAT(positions, ElementsAre(100, 200, 300));
    EXPECT_EQ(root.GetComponentInChildren<Slider>()->GetValue(), 40);

    thresholds.pop_back();
    bar.DrawInfo(thresholds, 0, 40, 5);
    // Two thresholds remain, so the third marker of the first draw must no longer show, nor may
    // the inactive template.
    EXPECT_EQ(NodeQuery::FindVisible("ObjCell").size(), 2u);
}

TEST_F(CellsTest, AMarqueeKeepsItsCopiesOneRowApart) {
    Node& marquee = Build(
        R"(<HotizontalContentScroller size="200 50"><Repeat count="2"><Node size="76 50"/></Repeat></HotizontalContentScroller>)");
    // Switching the scroller off and on must not disturb the spacing of its copies.
    marquee.SetActive(false);
    marquee.SetActive(true);
    for (int i = 0; i < 8; ++i) {
        const float before = CornerOf(marquee.Child(0)).x;
        Wait(0.3);
        const float first = CornerOf(marquee.Child(0)).x;
        const float second = CornerOf(marquee.Child(1)).x;
        EXPECT_NE(first, before);
        // Two nodes of 76 fill only 152, yet the copies lie 200 apart, the width of the scroller.
        // Either copy may lead, hence the absolute distance.
        EXPECT_EQ(std::abs(first - second), 200);
        // One copy always starts at or left of the left edge, so no blank opens there as the row
        // moves.
        EXPECT_LE(std::min(first, second), 0);
    }
}

TEST_F(CellsTest, AnimatedControlsFollowTaps) {
    Node& row = Build(R"(<Row><Button name="Go" class="ZunAnimButton" animator="ControlStates"/>
        <Toggle name="Pick" class="ToggleExtension ZunAnimToggle" animator="ControlStates" size="80" on="true">
          <Node name="ObjOn"/><Node name="ObjOff"/>
        </Toggle></Row>)");
    EXPECT_FALSE(IsVisible("ObjOff"));
    Tap("Pick");
    EXPECT_TRUE(IsVisible("ObjOff") && !IsVisible("ObjOn"));
    EXPECT_EQ(row.Find("Pick")->GetComponent<Animator>()->CurrentState(), "Selected");

    Tap("Go");
    Wait(0.5);
    // The wait gives the pressed state time to end, and the message logged at its exit shows that
    // it ran through.
    EXPECT_THAT(Errors().Lines(), testing::Contains("Pressed exit!"));
}

}  // namespace
