/*
 * Holds the server to its rules for connections: how long a silent one may stay open, who gives
 * way when there are too many, how large a header may be and which origins may post or open the
 * chat. The tests speak raw HTTP through HttpConnection to the fixture's server process. Timed
 * tests first stop the server's deadlines, then open a connection, make sure that the server has
 * it, and only then move the deadlines on, so that no real waiting decides the result.
 */
#include "engine/core/SocketIoPacket.h"
#include "tests/backend/ServerTest.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kClock = "/time/utc/timestamp";
/// What the server allows for a request's header to arrive, and for a kept-alive connection's next request.
constexpr auto kHeaderDeadline = 5s;
constexpr auto kIdleDeadline = 60s;
// The step across a deadline: moving on 5 s less 1 ms leaves a connection 4999 ms old and open,
// and 1 ms more brings it to 5000 and closes it.
constexpr auto kMoment = 1ms;

class ConnectionTest : public ServerTest {
protected:
    int Port() const { return server->Port(); }

    void RestartWithDescriptorLimit(int limit) {
        // Port() asks the running server, so the options are built before the reset destroys it.
        ServerProcess::Options options = Options(Port());
        options.descriptorLimit = limit;
        server.reset();
        server.emplace(options);
    }

    /// Opens a connection that sends the start of a request and nothing more.
    std::unique_ptr<HttpConnection> Stall(std::chrono::milliseconds patience = 30s) const {
        auto connection = std::make_unique<HttpConnection>(Port(), patience);
        // The text breaks off inside a header field's name, with no blank line after it, so the
        // request stays under the header deadline and never reaches its body.
        connection->Send("POST /v0/user/GetUserItemList HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-");
        return connection;
    }

    /// From here on the deadlines wait for the test to move them.
    void StopDeadlines() { server->MoveDeadlinesOn(0ms); }

    /// Returns once the server has taken in every connection opened before this call: it accepts them in turn.
    void AwaitAccepted() const { ASSERT_EQ(HttpConnection(Port()).Request("GET", kClock).status, 200); }

    // Gives the header lines of a WebSocket handshake with `headers` after them; those must be
    // empty or end in a line break of their own.
    std::string Upgrade(std::string_view headers) const {
        return fmt::format(
            "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n{}",
            headers);
    }
};

TEST_F(ConnectionTest, HalfSentRequestsNeitherStayOpenNorCrowdOutPlayers) {
    // The server has descriptors for fewer connections than these.
    constexpr int kDescriptors = 128;
    constexpr int kStalled = 130;
    constexpr int kRequests = 20;
    RestartWithDescriptorLimit(kDescriptors);
    std::vector<std::unique_ptr<HttpConnection>> stalled;
    for (int i = 0; i < kStalled; ++i) stalled.push_back(Stall());

    int timedOut = 0;
    // Each answer other than 200 adds 1. The patience of 2 s is below the header deadline of 5 s,
    // so a request that had to wait for a freshly stalled connection to expire would be counted.
    for (int i = 0; i < kRequests; ++i) timedOut += HttpConnection(Port(), 2s).Request("GET", kClock).status != 200;
    EXPECT_EQ(timedOut, 0) << "of " << kRequests << " requests beside " << kStalled << " half-sent ones";
    // Closes the crowd first, so that the lone connection below can be dropped only for its age.
    stalled.clear();

    StopDeadlines();
    const auto alone = Stall();
    // The deadline must be running before it is moved; a connection accepted after the move would
    // have its full 5 s left.
    AwaitAccepted();
    server->MoveDeadlinesOn(kHeaderDeadline - kMoment);
    EXPECT_FALSE(alone->PeerHungUp()) << "dropped before its deadline";
    server->MoveDeadlinesOn(kMoment);
    EXPECT_TRUE(alone->PeerHungUp()) << "left open past its deadline";
    // The same process served both halves, so neither the shortage of descriptors nor the expired
    // request may have left a line in the log.
    EXPECT_EQ(server->Log(), "");
}

TEST_F(ConnectionTest, RequestsWhoseBodiesTrickleGiveWayToTheGame) {
    // More than the server's connections: each sends its header whole and then its body a byte at a time.
    constexpr int kTrickling = 515;
    constexpr int kFair = 80;
    const std::string target = fmt::format("/v0/user/GetUserItemList?&UserIDX={}&Token={}", player.id, player.token);
    std::vector<std::unique_ptr<HttpConnection>> trickling;
    for (int i = 0; i < kTrickling; ++i) {
        trickling.push_back(std::make_unique<HttpConnection>(Port(), 10s));
        trickling.back()->Send(
            fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n\x81", target));
    }
    AwaitAccepted();
    // The second byte shows progress on each connection, yet 998 of the promised 1000 are still to
    // come.
    for (const auto& connection : trickling) connection->Send("\x81");

    const std::string body = Value{{"UserIDX", player.id}}.ToMessagePack();
    int closed = 0;
    // Each fair request opens a connection of its own, so each needs a place among the trickling
    // ones.
    for (int i = 0; i < kFair; ++i) closed += HttpConnection(Port(), 2s).Request("POST", target, body).status != 200;
    EXPECT_EQ(closed, 0) << "fair requests closed of " << kFair << " beside " << kTrickling << " trickling ones";
}

TEST_F(ConnectionTest, AKeptAliveConnectionOutlivesTheHeaderDeadlineButNotTheIdleOne) {
    StopDeadlines();
    HttpConnection kept(Port());
    ASSERT_EQ(kept.Request("GET", kClock).status, 200);
    // At 59,999 ms the connection is far past the 5 s for a header, so only the idle deadline can
    // still be holding it open.
    server->MoveDeadlinesOn(kIdleDeadline - kMoment);
    EXPECT_FALSE(kept.PeerHungUp()) << "a kept-alive connection was held to the header deadline";
    server->MoveDeadlinesOn(kMoment);
    EXPECT_TRUE(kept.PeerHungUp()) << "an idle connection was left open past its deadline";
}

TEST_F(ConnectionTest, TheHarnessOutlivesTheIdleDeadline) {
    // The first call leaves the harness with a connection that has been used; the last one, after
    // the deadline, must get through all the same.
    const auto grantGold = [&] { server->Grant(TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::GOLD), 1); };
    grantGold();
    HttpConnection kept(Port());
    ASSERT_EQ(kept.Request("GET", kClock).status, 200);
    // Moved from a connection of its own, so that the harness's connection, too, sits idle past the deadline.
    const std::string after = Value{{"after", std::chrono::milliseconds(kIdleDeadline + kMoment).count()}}.ToJson();
    ASSERT_EQ(HttpConnection(Port()).Request("POST", "/test/deadlines", after).status, 200);
    // Without a hang-up here, the request below would prove nothing about opening the connection
    // again.
    ASSERT_TRUE(kept.PeerHungUp());
    EXPECT_EQ(kept.Request("GET", kClock).status, 200) << "a connection closed while idle was not opened again";
    EXPECT_NO_THROW(grantGold());
}

TEST_F(ConnectionTest, AnOversizedHeaderIsAnsweredWith431) {
    HttpConnection connection(Port());
    // With its name and line break the field takes 20,013 bytes.
    const std::string padding = fmt::format("X-Padding: {}\r\n", std::string(20'000, 'a'));
    EXPECT_EQ(connection.Request("GET", kClock, "", padding).status, 431);
    EXPECT_EQ(HttpConnection(Port()).Request("GET", kClock).status, 200);
}

TEST_F(ConnectionTest, PagesOfOtherOriginsMayNeitherWriteNorOpenTheChat) {
    const std::string own = fmt::format("http://127.0.0.1:{}", Port());
    const std::string load = fmt::format("/v0/user/GetUserItemList?&UserIDX={}&Token={}", player.id, player.token);
    const std::string body = Value{{"UserIDX", player.id}}.ToMessagePack();
    const std::string chat = fmt::format("{}?EIO=4&transport=websocket", SocketIo::kPath);

    // The statuses expected of a POST and of a chat upgrade. A missing origin and the server's
    // own, by address or as localhost, pass. The others must fail on a full comparison: another
    // host, the same host one port up, a host name that merely begins with the server's origin,
    // and the "null" that browsers send for an opaque origin.
    const struct {
        std::string origin;
        int post;
        int upgrade;
    } cases[] = {
        {"", 200, 101},
        {own, 200, 101},
        {fmt::format("http://localhost:{}", Port()), 200, 101},
        {"http://attacker.example", 403, 403},
        {fmt::format("http://127.0.0.1:{}", Port() + 1), 403, 403},
        {fmt::format("{}.attacker.example", own), 403, 403},
        {"null", 403, 403},
    };
    for (const auto& [origin, post, upgrade] : cases) {
        // An empty origin leaves the header out altogether instead of sending it without a value.
        const std::string header = origin.empty() ? "" : fmt::format("Origin: {}\r\n", origin);
        EXPECT_EQ(HttpConnection(Port()).Request("POST", load, body, header).status, post) << origin;
        EXPECT_EQ(HttpConnection(Port()).Request("GET", chat, "", Upgrade(header)).status, upgrade) << origin;
        // Reading is harmless: a browser keeps another origin's page from seeing the answer.
        EXPECT_EQ(HttpConnection(Port()).Request("GET", kClock, "", header).status, 200) << origin;
    }
}

}  // namespace
