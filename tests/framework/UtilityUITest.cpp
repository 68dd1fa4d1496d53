/*
 * Checks the helpers that find icons and rank colours, translate the texts of layouts, and animate
 * images and counters. Animations are checked by running the scene for a set time and reading the
 * component afterwards.
 */
#include "framework/UtilityUI.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Theme.h"
#include "framework/LocalizeExtention.h"
#include "support/SceneTest.h"
#include "tables/rows/TextTables.h"

namespace {

using namespace UtilityUI;

class UtilityUITest : public SceneTest {
protected:
    ~UtilityUITest() override { Zun::Tables::Release(); }
};

TEST_F(UtilityUITest, ItemsFindTheirIconsAndTheRestHaveNone) {
    using enum Config::TYPE_ITEM;
    EXPECT_EQ(ItemImg(GOODS, 2).Name(), "item/i_icon_5_2");
    EXPECT_EQ(ItemImg(EQUIPMENT, 111).Name(), "item/e_icon_3_111");
    EXPECT_EQ(ItemImg(BUFF, 1).Name(), "buff/icon_buff_1");
    EXPECT_EQ(ItemImg(SOUL, 1).Name(), "stat/soul_9_1");
    EXPECT_FALSE(ItemImg(PACKAGE, 1));
    // An item number without an icon gives an empty image, as does a type that has no icons.
    EXPECT_FALSE(ItemImg(GOODS, 999));
}

TEST_F(UtilityUITest, RanksTakeTheColourOfTheirBand) {
    // Takes numbers at the edges of the bands: 4 and 11 begin one, while 50 and 100 end one. Rank
    // 0 and anything from 101 on share the colour for the rest.
    const std::pair<int, const char*> bands[] = {{0, "Rank_ETC"},    {3, "Rank_3"},      {4, "Rank_4_10"},
                                                 {11, "Rank_11_20"}, {50, "Rank_21_50"}, {100, "Rank_51_100"},
                                                 {101, "Rank_ETC"}};
    for (const auto& [rank, key] : bands) EXPECT_EQ(GetRankColor(rank), Theme::GetColor(key)) << rank;
}

// The label's text is a key. It is looked up again when the language changes, without building the
// layout anew.
TEST_F(UtilityUITest, KeyedTextsOfLayoutsFollowTheLanguage) {
    Zun::Tables::CreateEmpty().GetTable<Zun::Localize>().SetData("hello", {.ko = "안녕", .en = "Hello"});
    Zun::LocalizeExtention::SetLanguage(Config::Language::en);
    const Label* label =
        Root().AddChild(Layouts::BuildFromText(R"(<Label text="hello"/>)", "test")).GetComponent<Label>();
    EXPECT_EQ(label->Text(), "Hello");

    Zun::LocalizeExtention::SetLanguage(Config::Language::ko);
    EXPECT_EQ(label->Text(), "안녕");
}

TEST_F(UtilityUITest, ATwinklingImagePulsesUntilItIsStopped) {
    Image& image = Root().AddChild("Mark").AddComponent<Image>();
    Twincle(image, true);
    Run(0.3);
    // Called while the image is already pulsing. The alpha is then checked 2.5 seconds later.
    Twincle(image, true);
    Run(2.5);
    EXPECT_NEAR(image.Alpha(), 0.392f, 0.02f);

    KillTwincle(image);
    Run(0.3);
    // Stopping also gives back the full colour, and the image stays that way afterwards.
    EXPECT_EQ(image.GetColor(), Color::White());
}

TEST_F(UtilityUITest, ACountEndsOnItsTarget) {
    Label& label = Root().AddChild("Count").AddComponent<Label>();
    for (const auto& [from, to] : {std::pair{0, 1000}, {1000, 0}}) {
        // The target comes before the start value in this call. After 0.25 seconds the count is
        // about half way, and by 0.65 it has ended on exactly the target, counting up as well as
        // down.
        label.StartRoutine(NumberCount(&label, to, from));
        Run(0.25);
        EXPECT_NEAR(std::stoi(label.Text()), 500, 100);
        Run(0.4);
        EXPECT_EQ(label.Text(), std::to_string(to));
    }
}

}  // namespace
