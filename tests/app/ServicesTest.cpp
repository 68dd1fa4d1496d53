/*
 * Drives purchases, reward ads, the rating prompt, the debug overlay, idle detection and the
 * saving mode from the call a screen would make to the answer it gets back. A test sets the
 * store's or the ads' next outcome, or a server failure, before the call that is to meet it.
 * Callbacks append their answers to a list, so comparing the list checks number and order at once,
 * and a missing or repeated answer shows. Waits between the steps give the answers time to arrive.
 */
#include <gmock/gmock.h>

#include "app/DEBUG_UI.h"
#include "app/saving/AFKDetector.h"
#include "app/saving/PopupSavingMode.h"
#include "app/services/InAppPurchaseManager.h"
#include "app/services/PluginSystem.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layouts.h"
#include "framework/GameRoot.h"
#include "framework/screens/UIHelper.h"
#include "platform/PlatformServices.h"
#include "platform/Review.h"
#include "platform/Settings.h"
#include "player/UserDataSystem.h"
#include "server/WebNetworkManager.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"
#include "tables/rows/Define.h"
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
        // The row goes along with the product id, since the id alone would also match the earlier
        // row. An outcome of Ask is still open when this returns, and adds its result only after
        // the panel is answered.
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
    // This purchase must get as far as the server: were the failure left unused, it would meet the
    // next purchase, which has to succeed.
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
    // Unlike a refusal with a result code, this failure leaves the purchase to be delivered at the
    // next sign-in.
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
    // Exactly one post: none would mean the goods were lost, two that they were delivered twice.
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
    // Four ads, two answers so far: success gave true, failure gave false, the cancelled one stays
    // silent, and the last is still on its panel.
    EXPECT_THAT(answers, ElementsAre(true, false));
    WaitUntil([this] { return !IsVisible("DesktopAdPanel"); });
    EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(AdTest, AFailedLoadAnswersTheWaitingPlacementAndIsTriedAgainAMinuteLater) {
    Boot();
    std::vector<bool> answers;
    // Closed before its end, the ad leaves the placement waiting.
    Ads().next = Outcome::Cancel;
    GameRoot::Instance().PluginSystem().ADProp.ShowRewardAD([&](bool rewarded) { answers.push_back(rewarded); });
    Wait(0.1);
    ASSERT_THAT(answers, IsEmpty());

    // Read after the ad was shown, so that only the retry can raise it.
    const int loads = Ads().loads;
    Ads().LoadFailed.Emit();
    EXPECT_THAT(answers, ElementsAre(false));
    // The retry falls between 63 and 65 seconds after the failure.
    Wait(63);
    EXPECT_EQ(Ads().loads, loads);
    Wait(2);
    EXPECT_EQ(Ads().loads, loads + 1);
}

/// Grants a ticket at every launch, and counts the rating dialogs it is asked for.
class TicketReview : public ReviewSdk {
public:
    // Both steps answer before they return, so the whole flow ends within the tap that starts it.
    void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override { done("ticket"); }
    void LaunchReviewFlow(const std::string& ticket, std::function<void(bool)> done) override {
        launched.push_back(ticket);
        done(true);
    }

    std::vector<std::string> launched;
};

using ReviewTest = GameTest;

TEST_F(ReviewTest, TheStoresDialogShowsOnceALaunchAndThenItsPage) {
    const auto review = std::make_shared<TicketReview>();
    PlatformServices::Current().review = review;
    SignIn();
    for (int time = 0; time < 2; ++time) {
        Open("PopupReview");
        Wait(0.5);
        Tap("PopupReview/BtnYes");
        Wait(0.5);
        EXPECT_FALSE(IsVisible("PopupReview"));
    }
    // Two taps on Yes leave one dialog and one link, so the dialog is not asked for a second time.
    EXPECT_THAT(review->launched, ElementsAre("ticket"));
    EXPECT_THAT(Links(), ElementsAre(Settings::Current().StoreLink()));
}

using DebugOverlayTest = ScreenTest;

TEST_F(DebugOverlayTest, ShowsWhatTheServerGrantedSinceTheLastReportOfTheStage) {
    auto& overlay = Layouts::Load<DEBUG_UI>("DEBUG_UI", Root());
    overlay.SetActive(true);
    Wait(0.1);
    UserDataSystem& player = GameRoot::Instance().UserData();
    const auto gold = [this] { return TextOf("TextEarnGoldFromServerCalc"); };

    player.DebugDeathCount.Set(3);
    // The first report only sets the base. The next shows the difference, 1600 - 1000 = 600, and
    // its share for each of the 3 kills, 200.
    overlay.UpdateGoldUI(1000);
    EXPECT_EQ(gold(), "");
    overlay.UpdateGoldUI(1600);
    EXPECT_EQ(gold(), "골드 획득량(서버 연산)(1회) : 200\n골드 획득량(서버 연산)(3회) : 600");

    // A report of no kills divides by one, and a total may fall.
    player.DebugDeathCount.Set(0);
    overlay.UpdateExpUI(50);
    overlay.UpdateExpUI(40);
    EXPECT_EQ(TextOf("TextEarnExpFromServerCalc"),
              "경험치 획득량(서버 연산)(1회) : -10\n경험치 획득량(서버 연산)(1회) : -10");

    // Another stage clears the text and drops the base, so the 2000 that follows is a first report
    // again and shows nothing.
    player.SetUserSelectStage(player.BattleStage.Get() + 1);
    EXPECT_EQ(gold(), "");
    overlay.UpdateGoldUI(2000);
    EXPECT_EQ(gold(), "");
}

using IdleTest = EngineTest;

TEST_F(IdleTest, InputRestartsTheCountAndEachChangeIsReportedOnce) {
    std::vector<bool> changes;
    AFKDetector::StartDetection([&](bool isIdle) { changes.push_back(isIdle); }, 3);
    // A second start while the first is running must change nothing: its limit of 1 second would
    // run out in the first wait and fail the test.
    AFKDetector::StartDetection([](bool) { ADD_FAILURE(); }, 1);
    Wait(2.9);
    // The waits add up to 5.8 seconds, but the tap splits them into two of 2.9, each short of the
    // limit of 3.
    TapAt({});
    Wait(2.9);
    EXPECT_THAT(changes, IsEmpty());
    Wait(4);
    Back();
    EXPECT_THAT(changes, ElementsAre(true, false));
}

using SavingModeTest = GameTest;

TEST_F(SavingModeTest, IdlenessDarkensTheBattleAndTheSlideBringsBackTheViewAsItWas) {
    SignIn();
    // Taken before the popup opens, because it empties the world camera's mask.
    const uint32_t worldLayers = Camera::World().cullingMask;
    const uint32_t uiLayers = Camera::Ui().cullingMask;
    // The setting is in minutes: a value of 5 would wait 301 seconds, one past the limit.
    WaitAtFewFrames(Zun::Define::Int("auto_switch_sleep") * 60 + 1);
    ASSERT_TRUE(IsVisible("PopupSavingMode"));
    // A second showing keeps the view that the first one put away.
    UIHelper::OpenUI<PopupSavingMode>();
    Wait(0.1);
    EXPECT_EQ(Camera::World().cullingMask, 0U);
    EXPECT_EQ(Application::Current().renderFrameInterval, 3);

    Player().OptionData.OptionSavingMode.SetAndNotify(false);
    Wait(0.1);
    EXPECT_FALSE(IsVisible("PopupSavingMode"));
    // Had the second showing stored the view anew, it would have stored the emptied mask, and 0
    // would come back here.
    EXPECT_EQ(Camera::World().cullingMask, worldLayers);
    EXPECT_EQ(Camera::Ui().cullingMask, uiLayers);
    EXPECT_EQ(Application::Current().renderFrameInterval, 1);
}
