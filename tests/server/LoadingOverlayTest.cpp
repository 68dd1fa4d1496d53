/*
 * Sends requests through the loopback network and checks when the PageLoading overlay shows. A
 * callback made with ReplyCallback::Waiting marks a request that the player waits for, and the
 * overlay stays while such a request, or a LoadingHold taken directly, is left. Callbacks look at
 * the overlay as they run, so what they see depends on the requests still open at that moment.
 */
#include "framework/popups/LoadingHold.h"
#include "server/ClientTest.h"

namespace {

using LoadingOverlayTest = ClientTest;

TEST_F(LoadingOverlayTest, ItStaysUntilTheLastRequestThatThePlayerWaitsForHasEnded) {
    Answer("DeleteUserPost", {Success()});
    bool coveredAfterTheFirst = false;
    // The second request is still open when this callback runs, so the overlay must still show.
    network.SendDeleteUserPost(
        1, ReplyCallback::Waiting(&network, [&] { coveredAfterTheFirst = IsVisible("PageLoading"); }));
    network.SendDeleteUserPost(2, ReplyCallback::Waiting(&network, [] {}));
    Settle();
    EXPECT_TRUE(coveredAfterTheFirst);
    EXPECT_FALSE(IsVisible("PageLoading"));
}

TEST_F(LoadingOverlayTest, ARequestThatThePlayerDoesNotWaitForLeavesItAlone) {
    const LoopbackServer::Reply endings[] = {{.status = 404}, {"not a reply"}};
    for (const LoopbackServer::Reply& ending : endings) {
        SCOPED_TRACE(ending.status);
        Answer("LevelHero", {ending});
        Answer("DeleteUserPost", {Success()});
        bool covered = false;
        // Sent without a Waiting callback, so its failure must not lift the cover that the next
        // request holds.
        network.SendLevelHero(1);
        network.SendDeleteUserPost(1, ReplyCallback::Waiting(&network, [&] { covered = IsVisible("PageLoading"); }));
        Settle();
        EXPECT_TRUE(covered);
        EXPECT_FALSE(IsVisible("PageLoading"));
        Errors().Take();
    }
}

TEST_F(LoadingOverlayTest, ItIsLiftedHoweverTheRequestEnds) {
    Answer("DeleteUserPost", {Success()});
    Lifetime caller;
    network.SendDeleteUserPost(1, ReplyCallback::Waiting(caller, [] {}));
    // The caller ends before the reply arrives, so the cover must go without its callback.
    caller.Renew();
    Settle();
    EXPECT_FALSE(IsVisible("PageLoading")) << "the caller is gone";

    network.SendHunter(0, ReplyCallback::Waiting(&network, [] {}));
    Settle();
    EXPECT_FALSE(IsVisible("PageLoading")) << "nothing was sent";

    Answer("DeleteUserPost", {{.delivery = Delivery::Never}});
    network.SendDeleteUserPost(1, ReplyCallback::Waiting(&network, [] {}));
    for (int frame = 0; frame < 3; ++frame) Scene::Current().Step(kFrameSeconds);
    EXPECT_TRUE(IsVisible("PageLoading"));
    network.AbandonRequests();
    EXPECT_FALSE(IsVisible("PageLoading")) << "it was abandoned";
    Settle();
    // A hidden overlay alone would not show a leaked hold; the count does.
    EXPECT_EQ(LoadingHold::Count(), 0);
}

TEST_F(LoadingOverlayTest, ARequestWithinAChangeOfBattleKeepsItsWholeCover) {
    Answer("DeleteUserPost", {Success()});
    // Held across the first request, whose end must not take ObjRun away.
    const LoadingHold change = LoadingHold::Cover(LoadingHold::Look::Whole);
    network.SendDeleteUserPost(1, ReplyCallback::Waiting(&network, [] {}));
    Settle();
    EXPECT_TRUE(IsVisible("PageLoading/ObjRun"));

    network.SendDeleteUserPost(2, ReplyCallback::Waiting(&network, [&] { change.Release(); }));
    Settle();
    EXPECT_FALSE(IsVisible("PageLoading"));
}

}  // namespace
