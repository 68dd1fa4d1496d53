/*
 * Sends the account, nickname, table list and notice requests to a scripted server and checks what
 * the client makes of the replies. Each test scripts the replies, sends, calls Settle so that they
 * are handled, and then compares the request log, the player data and the noted callback ends. The
 * region links several tests: a reply names it, the login state keeps it and later requests carry
 * it.
 */
#include "server/ClientTest.h"
#include "tables/rows/Define.h"

using Config::TYPE_SERVER;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AccountEndpointsTest : public ClientTest {
protected:
    // Gold is the largest unsigned 64-bit number, Tutorial is null and the ban list begins with a
    // 0 that is no entry, so each test that loads this account also takes these through the
    // parser.
    static LoopbackServer::Reply Account(int region) {
        return Success(Value::FromJson(R"({"Token": 99, "UserIDX": 12, "Name": "Ada", "Chater": 2, "Stage": 3,
            "Gold": 18446744073709551615, "Ruby": 4, "Sapphire": 5, "Mileage": 6, "CombatPower": 70,
            "AttendanceCount": 1, "HighestChater": 8, "HighestStage": 9, "Tutorial": null,
            "ChatBanList": [0, {"UserIDX": 3, "Name": "Bore"}]})")
                           .Set("Server", region));
    }
};

TEST_F(AccountEndpointsTest, AnAccountFoundInTheSecondRegionArmsTheQuery) {
    // Code 8 moves the search on to the next region: server 1 refuses, server 2 has the account.
    Answer("GetUserAccountData", {Refusal(8), Account(2)});
    network.SendGetUserAccountInfo(Listen());
    Settle();

    EXPECT_THAT(Sent(), ElementsAre(R"(GetUserAccountData {"UserID":"me","Server":1})",
                                    R"(GetUserAccountData {"UserID":"me","Server":2})"));
    EXPECT_THAT(heard, ElementsAre("nothing"));
    EXPECT_EQ(data.Gold.Get(), UINT64_MAX);
    EXPECT_EQ(std::tuple(data.Ruby.Get(), data.BattleStage.Get(), data.UserHighestChapter), std::tuple(4, 3, 8));
    EXPECT_TRUE(data.IsContainUserChatBan("Bore"));
    EXPECT_THAT(network.QueryParams(), testing::MatchesRegex(".*&Platform=AOS.*&UserIDX=12&Token=99.*&Server=2"));
}

TEST_F(AccountEndpointsTest, AFailedProbeChoosesNoRegion) {
    // Code 1, unlike the 8 above, ends the search: no region is set and the callback gives up.
    Answer("GetUserAccountData", {Refusal(1)});
    network.SendGetUserAccountInfo(Listen());
    Settle();
    EXPECT_EQ(data.DeviceData.Server.Get(), TYPE_SERVER::NONE);
    EXPECT_EQ(Toast(), ResultText(1));
    EXPECT_THAT(heard, ElementsAre("gave up"));
}

TEST_F(AccountEndpointsTest, RegionZeroIsTheFirstAndAnUnknownOneIsIgnored) {
    ExpectError("unknown region 77");
    // 0 comes first and selects KR; 77 must then leave that choice in place.
    for (const int region : {0, 77}) {
        Answer("GetUserAccountData", {Account(region)});
        network.SendGetUserAccountData();
        Settle();
        EXPECT_EQ(LoginManager::Instance().Server, TYPE_SERVER::KR);
    }
}

TEST_F(AccountEndpointsTest, TheCallerWaitsThroughRefusedAndLostNicknames) {
    ExpectError("Network Error = 404");
    Answer("GetUserAccountData", {Account(2)});
    for (const auto& reply : {Refusal(6), LoopbackServer::Reply{.status = 404}, Success()}) {
        // Checked before each attempt, so neither the refusal nor the 404 may have ended the
        // caller's wait.
        EXPECT_THAT(heard, IsEmpty());
        Answer("CreatUserAccount", {reply});
        network.SendCreatUserAccount("Ada", Listen());
        Settle();
    }
    EXPECT_EQ(Sent().front(), R"(CreatUserAccount {"UserID":"me","Name":"Ada","Platform":"AOS","Server":2})");
    EXPECT_THAT(heard, ElementsAre("nothing"));
}

TEST_F(AccountEndpointsTest, TheTableListOnlyRaisesTheVersionAndMayBeMissing) {
    const auto listOf = [](int a, int b) {
        return Success({{"TableList", Value::List({{{"Version", a}}, {{"Version", b}}})}});
    };
    Zun::GetTable<Zun::Define>().Set(Config::TABLE_VERSION, 4);
    // Traced from version 4: the list of 7 and 5 raises it to 7, the list of 1 and 2 leaves it
    // there, and a reply without a list still ends in "ok".
    Answer("/v0/GetTableList", {listOf(7, 5), listOf(1, 2), Success()});
    for (int i = 0; i < 3; ++i) {
        network.SendGetTableList(Listen());
        Settle();
    }
    EXPECT_EQ(server.Requests().front().target, "/v0/GetTableList?Version=1.0.0");
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(":4}"), HasSubstr(":7}"), R"(GetTableList {"Version":7})"));
    EXPECT_THAT(heard, ElementsAre("ok", "ok", "ok"));
}

TEST_F(AccountEndpointsTest, TheNoticeIsJson) {
    Answer("/GetNoticeData", {{R"({"version": 3, "notice": "Hello"})"}});
    network.GetNoticeData();
    Settle();
    EXPECT_EQ(server.Requests().at(0).method, "GET");
    EXPECT_EQ(data.UserNotice.Notice, "Hello");
}
