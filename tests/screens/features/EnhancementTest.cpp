// The growth screens at the top of their tables.

#include "battle/formulas/BattleRelated.h"
#include "engine/ui/Button.h"
#include "player/UserDataSystem.h"
#include "screens/features/equipment/PopupEquipEnhancement.h"
#include "screens/features/hero/PopupCharacterLevelInfo.h"
#include "support/ScreenTest.h"
#include "tables/rows/ItemTables.h"

namespace {

using namespace Config;

class EnhancementTest : public ScreenTest {
protected:
    // The records are filled here because both tests write levels straight into them, without a
    // sign-in.
    EnhancementTest() {
        Screens().SetUI(Ui());
        Player().InitUserData();
    }

    static UserDataSystem& Player() { return GameRoot::Instance().UserData(); }
    bool IsUsable(std::string_view button) const { return Find(button).GetComponent<Button>()->Interactable(); }
};

TEST_F(EnhancementTest, ThePieceBeforeTheLastLevelShowsItsNextValuesAndTheLastOneReadsMax) {
    static constexpr int kSword = 111;
    // Taken from the table's last row, so the test follows the table when levels are added. It
    // relies on the rows standing in rising order of level.
    const int lastLevel = Zun::GetTable<Zun::EquipmentLevel>().DataList().back().level;
    Player().SetUserEquipment(kSword, 1, lastLevel - 1, /*isGet=*/true);
    const auto show = [] {
        UIHelper::OpenUI<PopupEquipEnhancement>([](PopupEquipEnhancement& popup) {
            popup.Show(Zun::GetTable<Zun::Equipment>().GetData(kSword), TYPE_EQUIPMENT::WEAPON, {});
        });
    };
    show();
    Wait(0.3);
    EXPECT_TRUE(IsVisible("CellLevelUpEquipBuff/TextNextValue"));
    EXPECT_NE(TextOf("TextLevelUpPrice"), "MAX");

    Player().SetUserEquipmentLevelUp(kSword, lastLevel);
    // The popup is shown again after the level is written, so that what is read next was drawn
    // from the new level.
    show();
    Wait(0.1);
    EXPECT_FALSE(IsVisible("CellLevelUpEquipBuff/TextNextValue"));
    EXPECT_EQ(TextOf("TextLevelUpPrice"), "MAX");
    EXPECT_FALSE(IsUsable("PopupEquipEnhancement/BtnLevelUp"));
}

TEST_F(EnhancementTest, TheLevelBonusesShowNoNextValuesAtTheLastLevel) {
    // The first pass stands one level below the cap and the second at it, so the next value and
    // the arrow are expected with 1 and gone with 0.
    for (const int below : {1, 0}) {
        Player().Level.Set(BattleRelated::MainCharacterMaxLevel() - below);
        UIHelper::OpenUI<PopupCharacterLevelInfo>();
        Wait(0.3);
        EXPECT_EQ(IsVisible("CellLevel/TextNextValue"), below == 1) << below;
        EXPECT_EQ(IsVisible("CellStatUpInfo4/ImgArrow"), below == 1) << below;
        UIHelper::CloseUI<PopupCharacterLevelInfo>();
        // Gives the closing popup time to go before the next pass opens it again.
        Wait(0.5);
    }
}

}  // namespace
