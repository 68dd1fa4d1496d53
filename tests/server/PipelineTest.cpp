/*
 * Runs the client's request queue against a local server that answers from a script, and checks
 * the exact wire form, the order of requests, the retries and how failures are handled. Answer
 * lays down the replies for an endpoint, a Send call queues a request, and Settle lets the
 * exchange finish. The tests then compare what the server received with what callbacks heard, what
 * was logged and what changed in the game's data. Several tests rely on a script's last reply
 * being given again once the others are used up.
 */
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/net/HttpClient.h"
#include "framework/popups/PopupToastMessage.h"
#include "server/ClientTest.h"
#include "server/WebSyncManager.h"
#include "tables/rows/Define.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using PipelineTest = ClientTest;

TEST_F(PipelineTest, TheWireFormIsExact) {
    Answer("LevelHero", {Refusal(20)});
    // Sent before any parameter is set, so its target must end at the bare question mark.
    network.SendLevelHero(300);
    network.SetQueryParameters("1.0 &", "", 3, 7, -5, "4f0e", Config::TYPE_SERVER::KR);
    network.SetParameterData("Country", "ko_KR");
    network.SendLevelHero(1);
    Settle();

    const auto& requests = server.Requests();
    EXPECT_EQ(requests.at(0).method, "POST");
    EXPECT_EQ(requests.at(0).target, "/v0/user/LevelHero?");
    EXPECT_EQ(requests.at(0).headers.at("content-type"), "application/octet-stream");
    EXPECT_EQ(Strings::ToHex(requests.at(0).body), "82a75573657249445807a5436f756e74cd012c");
    // The space and the ampersand in the version are escaped, so they cannot split the query. An
    // empty platform keeps its name without an equals sign, and the country, set separately, comes
    // before the server.
    EXPECT_EQ(requests.at(1).target,
              "/v0/user/LevelHero?&Version=1.0%20%26&Platform&TableVersion=3&UserIDX=7&Token=-5&Key=4f0e&Country=ko_KR&"
              "Server=1");
}

TEST_F(PipelineTest, ARequestThatWaitedBehindASignInCarriesTheTokenThatItBrought) {
    Answer("DeleteUserPost", {Success(), Success()});
    network.SendDeleteUserPost(1);
    network.SendDeleteUserPost(2);
    // As the reply of a sign-in does, while the second request still waits its turn.
    network.SetQueryParameters("1.0", "", 3, 7, 99, "9a", Config::TYPE_SERVER::KR);
    Settle();

    // The first request left before the parameters changed and has none. The second builds its
    // query only when its turn comes, so it carries the new token.
    EXPECT_EQ(server.Requests().at(0).target, "/v0/user/DeleteUserPost?");
    EXPECT_THAT(server.Requests().at(1).target, HasSubstr("&UserIDX=7&Token=99&Key=9a"));
}

TEST_F(PipelineTest, RequestsGoOneAtATimeAndThoseFromACallbackGoLast) {
    Answer("DeleteUserPost", {Success()});
    network.SendDeleteUserPost(1, {&network, [&] {
                                       // Only one request has reached the server when the first
                                       // callback runs, although the second was queued long
                                       // before.
                                       EXPECT_THAT(server.Requests(), SizeIs(1));
                                       // Queued from inside the callback while request 2 is
                                       // waiting, so the expected order is 1, 2, 3 and not 1, 3,
                                       // 2.
                                       network.SendDeleteUserPost(3);
                                   }});
    network.SendDeleteUserPost(2);
    Settle();
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(":1}"), HasSubstr(":2}"), HasSubstr(":3}")));
}

TEST_F(PipelineTest, RetriesShareOneRequestId) {
    LoopbackServer::Reply truncated = Success();
    truncated.delivery = Delivery::Truncated;
    // An error status, no reply and a reply cut short each lead to another try, and the fourth
    // succeeds. The caller hears of the success alone.
    Answer("DeleteUserPost", {{.status = 503}, {.delivery = Delivery::Never}, truncated, Success()});
    network.SendDeleteUserPost(1, Listen());
    network.SendDeleteUserPost(2);
    Settle();

    const auto id = [&](int request) { return server.Requests().at(request).headers.at("x-request-id"); };
    EXPECT_THAT(heard, ElementsAre("ok"));
    EXPECT_EQ(id(0), id(3));
    // Tries 0 to 3 belong to the first request, so index 4 is the second one, which must have an
    // id of its own.
    EXPECT_NE(id(0), id(4));
}

TEST_F(PipelineTest, SilenceIsGivenUpAfterTwentySecondsAndTheTokenStaysOutOfTheLog) {
    // Puts a token into the query, so that the exact match on the logged address below would fail
    // if the query were logged with it.
    network.SetParameterData("Token", "12345");
    Answer("LevelHero", {{.delivery = Delivery::Never}});
    network.SendLevelHero(1, Listen(/*playerWaits=*/true));
    Settle();

    // The twenty seconds cover all four tries together, not each of them.
    EXPECT_NEAR(Time::Now(), 20, 0.5);
    EXPECT_THAT(server.Requests(), SizeIs(4));
    EXPECT_THAT(heard, ElementsAre("gave up"));
    EXPECT_EQ(Toast(), "Error Network (0)");
    EXPECT_FALSE(IsVisible("PageLoading"));
    EXPECT_THAT(Errors().Take(),
                ElementsAre("Network Error = 0, URL = " + server.Url() + "/v0/user/LevelHero, Error Code = 0"));
}

TEST_F(PipelineTest, EachStatusIsReportedOnceAndOnlyTheServersOwnEndTheGame) {
    // Each row holds the status, its name in the log, the toast, and what the next request's
    // caller hears. Only after 404 does that next request still succeed. Statuses 602 and 604 are
    // left to the test below, as they also ask for a notice.
    const std::tuple<int, const char*, std::string, const char*> cases[] = {
        {404, "404", "Error Network (404)", "ok"},
        {422, "UNKNOWN_PAKET_INFO", "Error Server Info", "gave up"},
        {500, "UNKNOWN", "Error Unknown", "gave up"},
        {600, "DUPLICATE_CONNECTION", "", "gave up"},
        {601, "NOT_USER_ACCOUNT", "Error Account Info", "gave up"},
        {603, "NOT_TABLE_VERSION", Zun::GetString("common_table_update"), "gave up"},
        {605, "NOT_GAME_VERSION", "", "gave up"},
    };
    Answer("DeleteUserPost", {Success()});
    // Set once for all the rows, so their order matters: the rows below 603 must find 9 untouched,
    // and from 603 on it must be 0.
    Zun::GetTable<Zun::Define>().Set(Config::TABLE_VERSION, 9);
    for (const auto& [status, name, toast, next] : cases) {
        SCOPED_TRACE(status);
        Answer("LevelHero", {{.status = status}});
        network.SendLevelHero(1, Listen());
        network.SendDeleteUserPost(1, Listen());
        Settle();

        EXPECT_THAT(TakeHeard(), ElementsAre("gave up", next));
        EXPECT_THAT(Sent().back(), HasSubstr("DeleteUserPost"));
        EXPECT_THAT(Errors().Take(), ElementsAre(HasSubstr(fmt::format("Network Error = {},", name))));
        EXPECT_EQ(Toast(), toast);
        EXPECT_EQ(Zun::Define::Int(Config::TABLE_VERSION), status < 603 ? 9 : 0);
        // Closed before the next row, which would otherwise read this row's toast as its own.
        UIHelper::CloseUI<PopupToastMessage>();
        Wait(0.5);
    }
}

TEST_F(PipelineTest, MaintenanceAndABanAskForTheirDatesOnce) {
    for (const auto& [status, notice] : {std::pair{602, "/GetServerBreakingInfo"}, {604, "GetBanUserInfo"}}) {
        const size_t before = server.Requests().size();
        Answer("LevelHero", {{.status = status}});
        Answer(notice, {{.status = status}});
        network.SendLevelHero(1);
        network.SendLevelHero(2);
        Settle();

        // Twelve is three requests of four tries each: the two LevelHero requests and one notice.
        // A notice for each failure would make sixteen.
        EXPECT_EQ(server.Requests().size() - before, 3u * 4);
        EXPECT_EQ(server.Requests().back().Path(), PathOf(notice));
        EXPECT_THAT(Errors().Take(), SizeIs(2));
    }
}

TEST_F(PipelineTest, AMalformedReplyIsLoggedGivenUpAndChangesNothing) {
    const std::string sound = Success({{"Level", 5}, {"ResultDatas", Value::List({Gold(9)})}}).body;
    // The damage ranges from the outside in: no bytes, one byte missing, arrays nested 100,000
    // deep, then readable data with a wrong shape, a missing list, a wrong type or a negative
    // count.
    const std::string bodies[] = {
        "",
        sound.substr(0, sound.size() - 1),
        std::string(100'000, '\x91'),
        Value::List({2}).ToMessagePack(),
        Refusal(300).body,
        Success({{"Level", 5}}).body,
        Success({{"Level", "five"}, {"ResultDatas", nullptr}}).body,
        Success({{"Level", 5}, {"ResultDatas", Value::List({Gold(9).Set("Count", -1)})}}).body,
    };
    for (const std::string& body : bodies) {
        Answer("LevelHero", {{body}});
        network.SendLevelHero(1, Listen());
        Settle();
        EXPECT_THAT(TakeHeard(), ElementsAre("gave up"));
        EXPECT_THAT(Errors().Take(), ElementsAre(HasSubstr("/v0/user/LevelHero")));
        // Some of these bodies hold a good level beside bad results, so this fails if the level is
        // applied before the rest has been checked.
        EXPECT_NE(data.Level.Get(), 5);
        EXPECT_EQ(data.Gold.Get(), 0u);
    }

    // The undamaged body is accepted, which shows that the damage caused the refusals above and
    // not the body they were made from.
    Answer("LevelHero", {{sound}});
    network.SendLevelHero(1, Listen());
    Settle();
    EXPECT_THAT(heard, ElementsAre("ok"));
}

TEST_F(PipelineTest, AListWithAMalformedLaterEntryChangesNothing) {
    const Value mainHero{{"Index", 1},       {"Level", 9},       {"EXP", 0},         {"CardCount", 0},
                         {"SkillLevel1", 1}, {"SkillLevel2", 1}, {"SkillLevel3", 1}, {"Skill", 1}};
    // The first entry is good and only the second is bad, so applying entries as they are read
    // would leave 9 gold behind.
    Answer("UseItems", {Success({{"ResultDatas", Value::List({Gold(9), Gold(9).Set("Count", "many")})}})});
    network.SendUseItems(1, 1, Listen());
    // The second hero is changed on a copy, so the first stays well formed.
    Answer("GetUserHeroData", {Success({{"HeroList", Value::List({mainHero, Value(mainHero).Set("Level", "x")})}})});
    network.SendGetUserHeroData(Listen());
    Answer("Hunter", {Success({{"ResultDatas", Value::List({Gold(9), Gold(9).Set("Type", true)})}})});
    network.SendHunter(3, Listen());
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("gave up", "gave up", "gave up"));
    EXPECT_THAT(Errors().Take(), ElementsAre(HasSubstr("UseItems"), HasSubstr("GetUserHeroData"), HasSubstr("Hunter")));
    EXPECT_EQ(data.Gold.Get(), 0u);
    EXPECT_NE(data.Level.Get(), 9);
}

TEST_F(PipelineTest, AReplyIsAppliedWhenItsCallerIsGoneButNotWhenItsGameIs) {
    Answer("UseItems",
           {Success({{"ResultDatas", Value::List({Gold(9)})}}), Success({{"ResultDatas", Value::List({Gold(1)})}})});
    Lifetime caller;
    network.SendUseItems(1, 1, ReplyCallback::Finally(caller, [] { ADD_FAILURE(); }));
    // Ends the lifetime that the callback is tied to while the request is still under way. The
    // callback must then stay silent, but the gold is still applied.
    caller.Renew();
    Settle();
    EXPECT_EQ(data.Gold.Get(), 9u);

    network.SendUseItems(1, 1, Listen());
    // The request has a reply waiting, yet after this its caller hears that it was given up and
    // the gold stays at 9.
    network.AbandonRequests();
    Settle();
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(heard, ElementsAre("gave up"));
    EXPECT_EQ(data.Gold.Get(), 9u);
}

TEST_F(PipelineTest, QuittingBypassesTheQueue) {
    Application::Current().OnQuit.Emit();
    // Counted after the quit signal, so requests that the signal itself may start are not taken
    // for the two below.
    const int before = HttpClient::Current().InFlightCount();
    network.SendUpdateLogOutData();
    network.SendUpdateCombatPower();
    // Both are under way at once without a Settle, where the queue would hold the second back
    // until the first was answered.
    EXPECT_EQ(HttpClient::Current().InFlightCount() - before, 2);
    ResetScene();
}

TEST_F(PipelineTest, AFlushSendsEachCountedKindOnce) {
    for (const char* operation : {"UpdateCombatPower", "LevelEquipment"}) Answer(operation, {Refusal(1)});
    WebSyncManager& sync = WebSyncManager::Instance();
    // Three changes of the power lead to one request that carries only the last value, 30.
    for (const uint64_t power : {10, 20, 30}) {
        data.CombatPower.Set(power);
        sync.AddCombatPowerSyncCount();
    }
    // Levels add up for each piece: 1 and 2 make 3 for piece 5, while piece 4 with 0 levels sends
    // nothing.
    for (const auto& [piece, levels] : {std::pair{5, 1}, {4, 0}, {5, 2}}) sync.AddEquipLevelupSyncCount(piece, levels);
    sync.FlushALL();
    // The first flush leaves nothing counted, so the second must add no request.
    sync.FlushALL();
    Settle();
    EXPECT_THAT(Sent(), ElementsAre(R"(LevelEquipment {"UserIDX":7,"Index":5,"Count":3})",
                                    R"(UpdateCombatPower {"UserIDX":7,"CombatPower":30})"));
}
