/*
 * Follows changes on the link page from the tap to the battle: setting a hero, switching presets
 * and spending spare cards. Buttons that need the server go through Request, and results are read
 * from the player's records, the screen and the hero's units in battle. Each test is a chain in
 * which a step starts from what the one before it left, so the steps cannot be reordered freely.
 */
#include "battle/controller/InGameController.h"
#include "battle/units/LinkCharacter.h"
#include "battle/units/MainCharacter.h"
#include "engine/ui/Layouts.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "screens/main/pages/link/CellLinkSkill.h"
#include "support/GameTest.h"

namespace {

using Config::LINK_PRESET;

constexpr int kEmbra = 41201;

/// Starts on the link page, with Embra in the panel and the first slot chosen.
class LinkPageTest : public GameTest {
protected:
    void SetUp() override {
        SetProgress({{"level", 12}});
        Grant(Config::TYPE_ITEM::CARD, kEmbra, 10);
        SignIn();
        Tap("BottomTab4");
        Tap("LinkSlot0");
    }

    void Request(std::string_view button) {
        Tap(button);
        WaitForRequests();
        Wait(0.1);
    }

    // An empty slot gives 0, so one comparison covers both which unit stands there and whether
    // there is one.
    static int UnitInFirstSlot() {
        const auto& unit = InGameController::Hero()->ListLinkCharacter[0];
        return unit ? unit->Idx : 0;
    }
    static bool IsScreenLocked() { return GameRoot::Instance().UISystem().IsLocked(); }
};

TEST_F(LinkPageTest, OnlyAcceptedChangesReachTheBattle) {
    const uint64_t powerAlone = Player().CombatPower.Get();
    Request("BtnSetLink");
    EXPECT_EQ(UnitInFirstSlot(), kEmbra);
    EXPECT_GT(Player().CombatPower.Get(), powerAlone);

    // The same button takes the hero out again. Refused, it must leave her in the battle; accepted
    // below, it empties the slot and brings the power back to exactly what it was.
    FailNext("SetLinkHero", "result 3");
    Request("BtnSetLink");
    EXPECT_EQ(UnitInFirstSlot(), kEmbra);

    Request("BtnSetLink");
    EXPECT_EQ(UnitInFirstSlot(), 0);
    EXPECT_EQ(Player().CombatPower.Get(), powerAlone);
    EXPECT_FALSE(IsVisible("LinkSlot0/ImgGradeLabel"));
    EXPECT_FALSE(IsVisible("LinkSlot0/ImgAttribute"));
}

TEST_F(LinkPageTest, AnotherPresetFightsOnlyOnceApplied) {
    Request("Preset2");
    // Puts the hero into the second preset while the first is still the one fighting, so the
    // battle's slot stays empty.
    Request("BtnSetLink");
    EXPECT_EQ(UnitInFirstSlot(), 0);

    FailNext("GetUserHeroLinkData", "garbage");
    Request("BtnUnApplyLink");
    // A failed load has to release the screen, or the player could tap nothing more, and the first
    // preset stays in use.
    EXPECT_FALSE(IsScreenLocked());
    EXPECT_EQ(Player().LinkPreset, LINK_PRESET::LINK_PRESET_1);

    // While the hero is in this state an accepted preset waits with the screen locked. The unit
    // changes only after the flag is cleared and the lock is gone.
    InGameController::Hero()->IsLinkState = true;
    Request("BtnUnApplyLink");
    EXPECT_TRUE(IsScreenLocked());
    InGameController::Hero()->IsLinkState = false;
    WaitUntil([] { return !IsScreenLocked(); });
    EXPECT_EQ(UnitInFirstSlot(), kEmbra);

    // Leaving the page drops a preset that was only looked at.
    Request("Preset3");
    Request("BottomTab1");
    EXPECT_EQ(Player().SetLinkPreset, LINK_PRESET::LINK_PRESET_2);
}

TEST_F(LinkPageTest, SpareCardsPayForSkillLevelsAndExchanges) {
    auto& row = Layouts::Load<CellLinkSkill>("CellLinkSkill", Find("PageLinkNewSkillInfo"));
    // The skill is numbered from 0 here, so 2 is the one whose level is kept in SkillLevel3.
    row.DrawInfo(kEmbra, Config::LINK_SLOT::LINK_1, 2, false, true);
    Step();
    Request("Obj/BtnLevelUp");
    EXPECT_EQ(Player().GetUserCard(kEmbra)->SkillLevel3.Get(), 2);
    // The row was added to the page by hand, so it is removed by hand before the exchange popup is
    // opened.
    row.GetNode().Destroy();

    Tap("BtnCardExchaning");
    Wait(0.5);
    const int before = Player().GetUserCard(kEmbra)->Count;
    Request("BtnExchange");
    const int after = Player().GetUserCard(kEmbra)->Count;
    EXPECT_LT(after, before);
    EXPECT_EQ(TextOf("PopupCardExchange/TextLevelUpExp"), std::to_string(after) + "/6");
}

}  // namespace
