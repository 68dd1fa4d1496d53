#include <gmock/gmock.h>

#include "app/saving/AFKDetector.h"
#include "app/services/InAppPurchaseManager.h"
#include "app/services/PluginSystem.h"
#include "framework/GameRoot.h"
#include "player/UserDataSystem.h"
#include "server/WebNetworkManager.h"
#include "support/GameTest.h"
#include "tables/rows/ShopTables.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Result = Zun::InAppPurchaseManager::Result;

class PurchaseTest : public GameTest {
protected:
    /// Rubies, under a product id that an earlier row of the table has too.
    static constexpr int kRow = 202;

    static Zun::ShopData Row() { return Zun::GetTable<Zun::Shop>().GetData(kRow); }
    void Buy() {
        GameRoot::Instance().InAppManager().BuyProductID(Row().billcode_aos, kRow,
                                                         [this](Result result) { results.push_back(result); });
        Wait(0.5);
    }

    std::vector<Result> results;
};

TEST_F(PurchaseTest, EachOutcomeAnswersOnceAndLeavesNothingPending) {
    SignIn();
    Store().next = Outcome::Cancel;
    Buy();
    FailNext("BuyUserShop", "result 1");
    Buy();
    Store().next = Outcome::Ask;
    Buy();
    Tap("DesktopStorePanel/BtnBuy");
    Wait(0.5);
    EXPECT_THAT(results, ElementsAre(Result::Failed, Result::Failed, Result::Success));
    EXPECT_THAT(Store().PendingPurchases(), IsEmpty());
}

TEST_F(PurchaseTest, APurchaseThatNeverReachedTheServerIsDeliveredAfterARestart) {
    SignIn();
    FailNext("BuyUserShop", "status 503");
    Buy();
    EXPECT_THAT(results, ElementsAre(Result::Failed));
    ResetScene();

    SignIn();
    EXPECT_THAT(Store().PendingPurchases(), IsEmpty());
    const auto holdsTheGoods = [](const auto& post) {
        return !post->RewardItem.empty() && post->RewardItem[0].Count == Row().item_count1;
    };
    WebNetworkManager::Instance().SendGetUserPostList();
    WaitForRequests();
    EXPECT_EQ(std::ranges::count_if(Player().UserPost, holdsTheGoods), 1);
}

using AdTest = GameTest;

TEST_F(AdTest, AnswersOnceExceptWhenClosedEarly) {
    Boot();
    std::vector<bool> answers;
    for (const Outcome outcome : {Outcome::Success, Outcome::Cancel, Outcome::Failure, Outcome::Ask}) {
        Ads().next = outcome;
        GameRoot::Instance().PluginSystem().ADProp.ShowRewardAD([&](bool rewarded) { answers.push_back(rewarded); });
        Wait(0.1);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
    WaitUntil([this] { return !IsVisible("DesktopAdPanel"); });
    EXPECT_THAT(answers, ElementsAre(true, false, true));
}

using IdleTest = EngineTest;

TEST_F(IdleTest, InputRestartsTheCountAndEachChangeIsReportedOnce) {
    std::vector<bool> changes;
    AFKDetector::StartDetection([&](bool isIdle) { changes.push_back(isIdle); }, 3);
    AFKDetector::StartDetection([](bool) { ADD_FAILURE(); }, 1);
    Wait(2.9);
    TapAt({});
    Wait(2.9);
    EXPECT_THAT(changes, IsEmpty());
    Wait(4);
    Back();
    EXPECT_THAT(changes, ElementsAre(true, false));
}
