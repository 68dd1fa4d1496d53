/*
 * Checks what quests pay, which achievement of a chain is listed, the order of the mail box and
 * how the time played is counted. The tests on the screen fixture write records straight into the
 * player's data and read the list or popup made from them. The two on the game fixture sign in and
 * go through the quest popup with its requests. There the count is held by reference to the
 * quest's own record, so reading it after a wait gives the current value.
 */
#include "engine/core/Format.h"
#include "player/UserDataSystem.h"
#include "screens/features/mail/PopupMailBox.h"
#include "screens/features/quest/QuestLists.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"

using Config::QUEST;
using Config::TYPE_QUEST;

namespace {

class MailAndQuestsTest : public ScreenTest {
protected:
    static UserDataSystem& Player() { return GameRoot::Instance().UserData(); }

    // Writes the quest unclaimed under the same kind and index on each call, so a later call
    // replaces the progress of an earlier one instead of adding to it.
    static uint64_t Reward(QUEST kind, int index, int goal, int progress) {
        Player().SetUserQuest(kind, index, TYPE_QUEST::SKILL_UPGRADE, goal, progress, false, 1);
        return QuestLists::RewardCount(*Player().GetUserQuest(kind, index));
    }
};

TEST_F(MailAndQuestsTest, OnlyARepeatQuestPaysForEachTimeItsGoalWasMet) {
    const uint64_t once = Reward(QUEST::REPEAT, 1, 10, 7);
    // A reward above 1 keeps the amount paid apart from the number of times the goal was met.
    ASSERT_GT(once, 1u);
    // 25 against a goal of 10 meets it twice, and the 5 left over pay nothing.
    EXPECT_EQ(Reward(QUEST::REPEAT, 1, 10, 25), 2 * once);
    // A goal of 0 cannot be divided by, and pays a single reward.
    EXPECT_EQ(Reward(QUEST::REPEAT, 1, 0, 25), once);
    // With a reward of at least 2 this product no longer fits in an int, so the sum has to be
    // worked out in 64 bits.
    EXPECT_EQ(Reward(QUEST::REPEAT, 1, 1, INT32_MAX), INT32_MAX * once);
    EXPECT_EQ(Reward(QUEST::ACHIEVEMENT, 1, 10, 25), Reward(QUEST::ACHIEVEMENT, 1, 10, 0));
}

TEST_F(MailAndQuestsTest, AChainOfAchievementsShowsItsFirstUnclaimedOrElseItsLast) {
    // Each pair is how many are claimed and which is shown: none claimed shows 1, one claimed
    // shows 2, and all three claimed still shows 3.
    for (const auto& [claimed, shown] : {std::pair(0, 1), {1, 2}, {3, 3}}) {
        for (int index = 1; index <= 3; ++index) {
            Player().SetUserQuest(QUEST::ACHIEVEMENT, index, TYPE_QUEST::SKILL_UPGRADE, 1, 1, index <= claimed, 0);
        }
        const auto quests = QuestLists::Shown(QUEST::ACHIEVEMENT);
        ASSERT_EQ(quests.size(), 1u);
        EXPECT_EQ(quests[0]->Index, shown);
    }
}

TEST_F(MailAndQuestsTest, PostsNumberedLikeGiftBoxesStayPostsAndFollowTheBoxInOrder) {
    Player().SetUserItem(102, 1);
    Player().SetUserItem(103, 1);
    // Stored out of order, yet expected as 101, 102 and 500 below the box. Post 102 shares its
    // number with an item set above and must still show its own text.
    for (const int index : {500, 102, 101}) Player().SetUserPost(index, std::to_string(index), {}, {}, false, {});
    Screens().GetUI<PopupMailBox>([](PopupMailBox& mailbox) {
        mailbox.DrawInfo();
        mailbox.SetActive(true);
    });
    Wait(0.5);

    EXPECT_EQ(TextOf("CellItem[0]/TextInfo"), "Level 5 gift");
    EXPECT_EQ(TextOf("CellItem[1]/TextInfo"), "101");
    EXPECT_EQ(TextOf("CellItem[2]/TextInfo"), "102");
    EXPECT_EQ(TextOf("CellItem[3]/TextInfo"), "500");
}

TEST_F(GameTest, PlayTimeStopsCountingWhenItsRowShowsAnotherQuest) {
    SignIn();
    Open("PopupQuest");
    Wait(0.5);
    const ReactiveProperty<int>& seconds = Player().GetQuestDailyType(TYPE_QUEST::PLAY_TIME)->CurrentTaskCount;
    const int atFirst = seconds.Get();
    Wait(2);
    EXPECT_EQ(seconds.Get(), atFirst + 2);

    Tap("PopupQuest/Tab1");
    WaitForRequests();
    // Read once the tab's requests are answered, so that whatever they change is already in it.
    const int onLeaving = seconds.Get();
    Wait(2);
    EXPECT_EQ(seconds.Get(), onLeaving);
}

// The count of time played that the page shows goes on from where it was when another quest is claimed, though the
// claim's reply carries the server's count as of the page's opening.
TEST_F(GameTest, TimePlayedNeverGoesBackWhenAnotherQuestIsClaimed) {
    SetProgress({{"chapter", 2}, {"stage", 1}, {"level", 12}});
    Grant(Config::TYPE_ITEM::ITEM, 6, 50);
    SignIn();
    Tap("BottomTab0");
    Wait(0.4);
    Tap("BtnSkillPopup");
    Wait(0.4);
    Tap("BtnUpGrade");
    WaitForRequests();
    ClosePopups();
    Tap("BottomTab0");
    Wait(0.4);

    Open("PopupQuest");
    WaitForRequests();
    const ReactiveProperty<int>& seconds = Player().GetQuestDailyType(TYPE_QUEST::PLAY_TIME)->CurrentTaskCount;
    // Lets the shown count run ahead of the one the server gave at opening; without a gap, a step
    // back could not be seen.
    Wait(5);
    const int beforeClaim = seconds.Get();
    Scroll("PopupQuest/ScrollList", 400);
    Wait(1);
    Tap("PopupQuest/CellItem[6]/BtnReward");
    WaitForRequests();
    Wait(0.5);
    EXPECT_GE(seconds.Get(), beforeClaim);
    EXPECT_EQ(TextOf("PopupQuest/CellItem[2]/TextQuestCount"), Format("{0}/1800", seconds.Get()));
}

}  // namespace
