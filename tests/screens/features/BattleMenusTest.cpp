// What the dungeon, arena, ranking and tier screens make of data that a scenario cannot easily produce.

#include "engine/ui/Button.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "screens/features/arena/PopupPVPResult.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/features/dungeon/PopupDungeonScrollDropInfo.h"
#include "screens/features/dungeon/PopupDungeonTicket.h"
#include "screens/features/ranking/CellRankingSlot.h"
#include "screens/features/tier/PopupTierBuff.h"
#include "server/Reply.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/StageTables.h"

namespace {

using namespace Config;

// Opens screens without signing in, on user data that the tests write directly.
class BattleMenusTest : public ScreenTest {
protected:
    BattleMenusTest() {
        Screens().SetUI(Ui());
        Player().InitUserData();
    }

    // Returns the open popup itself, so a test can call Show or DrawInfo on it with data of its
    // own. The wait lets it appear first.
    template <class Screen>
    Screen& Open() {
        UIHelper::OpenUI<Screen>();
        Wait(0.3);
        return *UIHelper::GetUI<Screen>();
    }

    static UserDataSystem& Player() { return GameRoot::Instance().UserData(); }
    static size_t CountOf(std::string_view path) { return NodeQuery::FindVisible(path).size(); }
    bool IsUsable(std::string_view button) const { return Find(button).GetComponent<Button>()->Interactable(); }
};

// The stranger is a gold entry placed right behind the last stage of equipment floor 2 and behind
// the top defense floor. A search that went by key alone would run into it; the right one goes
// from 2-5 to 3-1 and ends at floor 50.
TEST_F(BattleMenusTest, TheNextEntryStaysWithinItsKind) {
    Zun::DungeonData stranger;
    stranger.idx = ToInt(TYPE_DUNGEON::GOLD);
    Zun::GetTable<Zun::Dungeon>().SetData({2, 6}, stranger);
    Zun::GetTable<Zun::Dungeon>().SetData({51, 0}, stranger);

    // The call moves the lambda's own copies of floor and stage on to the next entry. The
    // condition runs before the pair is built, so the pair holds the new values; (0, 0) stands for
    // no next entry.
    const auto next = [](TYPE_DUNGEON type, int floor, int stage) {
        return PopupDungeonClear::TryGetNextStageInfo(type, floor, stage) ? std::pair(floor, stage) : std::pair(0, 0);
    };
    EXPECT_EQ(next(TYPE_DUNGEON::EQUIPMENT, 2, 5), std::pair(3, 1));
    EXPECT_EQ(next(TYPE_DUNGEON::EQUIPMENT, 6, 5), std::pair(0, 0));
    EXPECT_EQ(next(TYPE_DUNGEON::DEFENSE, 49, 0), std::pair(50, 0));
    EXPECT_EQ(next(TYPE_DUNGEON::DEFENSE, 50, 0), std::pair(0, 0));
}

TEST_F(BattleMenusTest, AGoldEntryIsGatedOnItsOwnKey) {
    constexpr int kDungeonKey = 1, kTreasureKey = 3;
    auto& ticket = Open<PopupDungeonTicket>();
    for (const bool hasTreasureKey : {true, false}) {
        // The bools turn into counts of 1 and 0, so exactly one of the two keys is held at a time
        // and the button can't pass by the wrong one.
        Player().SetUserItem(kDungeonKey, !hasTreasureKey);
        Player().SetUserItem(kTreasureKey, hasTreasureKey);
        ticket.Show(TYPE_DUNGEON::GOLD, 10, 11, /*isSkip=*/false, /*isAD=*/false);
        EXPECT_EQ(IsUsable("BtnConfirm"), hasTreasureKey);
    }
}

// With floor 48 cleared and 50 the top, the list runs down from 50, still locked, through 49,
// which is next, to 48, which is done. No cell stands for a floor 51.
TEST_F(BattleMenusTest, TheDefenseWindowEndsAtTheTopFloor) {
    Player().SetUserDungeon(TYPE_DUNGEON::DEFENSE, 48, 0);
    Open<PopupDungeonFloors>().Show(TYPE_DUNGEON::DEFENSE);
    Wait(0.3);
    EXPECT_EQ(CountOf("CellDungeonScrollItem"), 3u);
    EXPECT_EQ(TextOf("CellDungeonScrollItem[0]/TextNotOpen"), "Clear floor 49 first");
    EXPECT_EQ(TextOf("CellDungeonScrollItem[1]/TextFloor"), "Floor 49");
    EXPECT_TRUE(IsVisible("CellDungeonScrollItem[2]/ImgFloorClear"));
}

TEST_F(BattleMenusTest, AnEndedSeasonIsCoveredAndARunningOneCountsDown) {
    struct Case {
        int seasonIdx, seconds;
        bool isCovered, isCounting;
    };
    // No season at all is neither covered nor counting, a season with no seconds left is covered,
    // and one with 90 left counts down. The running case must stay last, since the countdown is
    // read from it after the loop.
    for (const Case& c : {Case{0, 0, false, false}, Case{3, 0, true, false}, Case{3, 90, false, true}}) {
        Player().SetUserDungeonInfo(TYPE_DUNGEON::DEFENSE, c.seasonIdx, c.seconds);
        Open<PopupDungeonFloors>().Show(TYPE_DUNGEON::DEFENSE);
        Wait(0.3);
        EXPECT_EQ(IsVisible("PopupDungeonFloors/ObjDim"), c.isCovered) << c.seasonIdx << " " << c.seconds;
        EXPECT_EQ(IsVisible("PopupDungeonFloors/TextRemainTime"), c.isCounting) << c.seasonIdx << " " << c.seconds;
    }
    const std::string countdown = TextOf("PopupDungeonFloors/TextRemainTime");
    // A match at position 0 means that the text starts with the prefix.
    EXPECT_EQ(countdown.rfind("Season: ", 0), 0u) << countdown;
    Wait(2);
    EXPECT_NE(TextOf("PopupDungeonFloors/TextRemainTime"), countdown);
}

TEST_F(BattleMenusTest, ACardsGradeIsItsLeadingDigit) {
    auto& popup = Open<PopupDungeonScrollDropInfo>();
    popup.DrawInfo();
    const size_t grades = CountOf("ScrollList/CellItem");

    auto& drops = Zun::GetTable<Zun::ItemRandom>();
    Zun::ItemRandomData first = drops.GetData({4, 1});
    // Five digits that start with 1. The drop must join a grade that is already listed, so the
    // number of cells may not change; a grade taken from other digits could add one.
    first.i_idx = 10001;
    // `first` is a copy, so the change counts only once it is written back under the same key.
    drops.SetData(first.Key(), first);
    popup.DrawInfo();
    EXPECT_EQ(CountOf("ScrollList/CellItem"), grades);
}

// The popup first shows a good result with two wins, so that the refused one has two stars to
// clear away.
TEST_F(BattleMenusTest, ARefusedArenaResultKeepsTheLeagueAndShowsNoStars) {
    Player().ArenaMyTier = 2;
    auto& result = Open<PopupPVPResult>();
    result.Show(true, Reply({{"ResultType", 2}, {"WinCount", 2}, {"VictoryRewardList", Value::List()}}));
    Wait(1);
    EXPECT_EQ(CountOf("Star"), 2u);

    // This reply has neither a win count nor a reward list, so the league's name has to come from
    // the tier the player already holds.
    result.Show(true, Reply(Value{{"ResultType", 1}}));
    EXPECT_EQ(CountOf("Star"), 0u);
    EXPECT_EQ(TextOf("TierName"), "Duelist");
}

// A dungeon score is a floor and the remaining health with a dash between them: "12-1350" gives 12
// and 1,350. A play time is in seconds: 90000 is 86,400 + 3,600, or 1d1h0m. Text that is no number
// counts as zero, and a colour tag in a name is shown as typed.
TEST_F(BattleMenusTest, ARankingRowTakesAnyNameAndScore) {
    auto& row = *ShowLayout("CellRankingSlot").GetComponent<CellRankingSlot>();
    const auto score = [&](TYPE_RANKING type, const char* text) {
        row.DrawInfo({.Rank = 4, .Score = text, .Name = "<color=red>Bo"}, type);
        return TextOf("TextScore");
    };
    EXPECT_EQ(score(TYPE_RANKING::DUNGEON, "12-1350"), "12");
    EXPECT_EQ(TextOf("TextRemainHp"), "1,350");
    EXPECT_EQ(score(TYPE_RANKING::DUNGEON, "?"), "0");
    EXPECT_EQ(score(TYPE_RANKING::PLAYTIME, ""), "0h0m0s");
    EXPECT_EQ(score(TYPE_RANKING::PLAYTIME, "90000"), "1d1h0m");
    EXPECT_EQ(TextOf("TextName"), "<color=red>Bo");
}

using ArenaPanelTest = GameTest;

// The sapphires cover exactly one fight, so the first purchase leaves 0 and the second, by the
// same steps, must fail.
TEST_F(ArenaPanelTest, AFightIsBoughtWithSapphiresOnceTheFreeOnesAreGone) {
    constexpr int kPrice = 20;
    Grant(TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::SAPPHIRE), kPrice);
    SignIn();
    UIHelper::OpenUI<PopupDungeonFloors>([](PopupDungeonFloors& floors) { floors.Show(TYPE_DUNGEON::PVP); });
    Wait(0.5);
    const auto buy = [this] {
        // The fight that was just bought would make the next one free, so the count goes back to
        // zero and the popup is drawn again to offer the paid button.
        Player().ArenaRestBattleCount = 0;
        UIHelper::GetUI<PopupDungeonFloors>()->DrawInfo();
        Wait(0.1);
        Tap("CellPVP/BtnRuby");
        Wait(0.4);
        Tap("PopupAlert/BtnConfirm");
        Wait(0.5);
        return IsVisible("CellPVP/BtnFree");
    };
    EXPECT_TRUE(buy());
    EXPECT_EQ(Player().Sapphire.Get(), 0);
    EXPECT_FALSE(buy());
}

using RankingTest = GameTest;

// Counts the requests by name. The wait up to 5 seconds before the period brings none, the next 10
// seconds cross it and bring five, and another 605 seconds after closing add nothing.
TEST_F(RankingTest, TheBoardsAreFetchedAgainEveryTenMinutesOnlyWhileItIsOpen) {
    constexpr double kPeriod = 600;
    const auto fetched = [this] { return std::count(Requests().begin(), Requests().end(), "GetRankingDataList"); };
    SignIn();
    // Taken after the sign-in, so that whatever it fetched is not counted as the popup's.
    const long beforeOpening = fetched();
    Open("PopupRanking");
    WaitForRequests();
    const long atOpening = fetched();
    EXPECT_EQ(atOpening, beforeOpening + 1);

    WaitAtFewFrames(kPeriod - 5);
    EXPECT_EQ(fetched(), atOpening);
    Wait(10);
    WaitForRequests();
    EXPECT_EQ(fetched(), atOpening + 5) << "one for each board";

    Tap("PopupRanking/BtnClose");
    WaitAtFewFrames(kPeriod + 5);
    EXPECT_EQ(fetched(), atOpening + 5);
}

TEST_F(RankingTest, OnlyTheDungeonBoardIsCoveredWhenItsSeasonIsOver) {
    SignIn();
    Open("PopupRanking");
    WaitForRequests();
    // The season ends while the popup is already open, so the tab has to look at it when it is
    // tapped.
    Player().SetUserDungeonInfo(TYPE_DUNGEON::DEFENSE, 3, 0);
    Tap("PopupRanking/Tabs3");
    WaitForRequests();
    EXPECT_TRUE(IsVisible("PopupRanking/ObjDim"));
    EXPECT_TRUE(IsVisible("PopupRanking/BtnRankRewardInfo"));
    Tap("PopupRanking/Tabs4");
    WaitForRequests();
    EXPECT_FALSE(IsVisible("PopupRanking/ObjDim"));
    EXPECT_FALSE(IsVisible("PopupRanking/BtnRankRewardInfo"));
}

using TierOptionsTest = GameTest;

// Declining the warning must cost nothing. It comes first because there is just one die, which the
// confirmed roll then uses up.
TEST_F(TierOptionsTest, ATopOptionIsOnlyRolledAwayAfterAWarning) {
    SetProgress({{"tier", 1}});
    Grant(TYPE_ITEM::ITEM, TIRE_BUFF_CHANGE_ITEM_IDX, 1);
    SignIn();
    // An unlocked option of the tier that calls for the warning before a roll.
    Player().SettingUserAdvancementOption(Player().AdvancementSlot, TIER_ADVANCEMENT::IRON, static_cast<TYPE_BUFF>(1),
                                          TIER_OPTION_ADVANCEMENT::TIER_6, 4, /*isLock=*/false);
    UIHelper::OpenUI<PopupTierBuff>([](PopupTierBuff& popup) { popup.DrawInfo(); });
    // Taps the dice, answers the warning and returns how many were used. The count is read again
    // only after the requests are done, as the spending goes through the server.
    const auto diceSpent = [this](std::string_view answer) {
        Wait(0.3);
        const uint64_t before = Player().GetItemCount(TYPE_ITEM::ITEM, TIRE_BUFF_CHANGE_ITEM_IDX);
        Tap("BtnDice");
        Wait(0.3);
        Tap(answer);
        WaitForRequests();
        return before - Player().GetItemCount(TYPE_ITEM::ITEM, TIRE_BUFF_CHANGE_ITEM_IDX);
    };
    EXPECT_EQ(diceSpent("PopupTierAbilityWarning/BtnClose"), 0u);
    EXPECT_EQ(diceSpent("PopupTierAbilityWarning/BtnConfirm"), 1u);
}

}  // namespace
