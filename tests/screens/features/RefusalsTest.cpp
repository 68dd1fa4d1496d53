/*
 * Has single requests refused through FailNext, which must be armed before the tap that sends
 * them, and checks that the screen and records stay as they were.
 */
#include "player/UserDataSystem.h"
#include "support/GameTest.h"

namespace {

using RefusalsTest = GameTest;

TEST_F(RefusalsTest, ARefusedPassivePresetLeavesTheOneInUse) {
    SignIn();
    Open("PopupPassiveSkillUp");
    Wait(0.5);
    Tap("PopupPassiveSkillUp/Preset2");
    Wait(0.5);
    // The index counts from 0, so the second preset is 1.
    ASSERT_EQ(Player().ArousalPassivePresetIdx.Get(), 1);

    FailNext("GetArousalPassiveList", "result 1");
    Tap("PopupPassiveSkillUp/Preset3");
    Wait(0.5);
    EXPECT_EQ(Player().ArousalPassivePresetIdx.Get(), 1);
    EXPECT_TRUE(IsVisible("PopupPassiveSkillUp/Preset2/On"));
}

TEST_F(RefusalsTest, ARefusedClaimOfAQuestCountedOnTheDeviceStaysOnOffer) {
    SignIn();
    Open("PopupQuest");
    Wait(0.5);
    const auto quest = Player().QuestDaily.front();
    // Sets the count to the goal itself, which makes the quest ready to claim without playing for
    // it.
    Player().AddQuestCount(quest->TaskType, quest->TaskCount, /*isSet=*/true);
    Wait(0.1);

    FailNext("CompleteUserQuest", "result 1");
    Tap("PopupQuest/CellItem[0]/BtnReward");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("PopupQuest/CellItem[0]/BtnReward"));
}

}  // namespace
