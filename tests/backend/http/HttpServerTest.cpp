/*
 * Runs a real server on a thread of its own and talks to it over sockets, checking that WebSockets
 * and plain requests share a port and that deadlines drop the right connections. Closing the
 * WebSocket is what ends both of those tests: the service's close handler raises the signal that
 * lets the serving thread return and be joined. The last test swaps the roles, with a hand-written
 * listener playing the server and the harness's client under test.
 */
#include "backend/http/HttpServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

#include "backend/http/WebSocketService.h"
#include "support/HttpConnection.h"

namespace {

using namespace std::string_literals;
using namespace std::chrono_literals;

constexpr std::string_view kUpgrade =
    "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n";

class EchoService : public Backend::WebSocketService {
public:
    // The greeting shows a test what the query held: room=a%20b arrives decoded as "a b", and a
    // request without a room gets an empty frame.
    void OnOpen(Backend::WebSocketPeer& peer, const Backend::HttpRequest& request) override {
        peer.Send(std::string(request.Query("room")));
    }
    void OnMessage(Backend::WebSocketPeer& peer, const std::string& text) override { peer.Send(text); }
    void OnClose(Backend::WebSocketPeer&) override { std::raise(SIGTERM); }
};

TEST(HttpServerTest, ServesWebSocketsAndRequestsOnOnePort) {
    Backend::HttpServer server(0);
    EchoService echo;
    server.Serve("/echo", echo);
    // Declared after the server and the service, so that it is joined before either is destroyed.
    const std::jthread serving([&] {
        server.Run([](const Backend::HttpRequest& request) { return Backend::HttpResponse{200, request.body}; });
    });
    // Port 0 let the system choose a free port, so the real one is read from behind the last colon
    // of the address.
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));

    HttpConnection socket(port);
    EXPECT_EQ(socket.Request("GET", "/echo?room=a%20b", "", kUpgrade).status, 101);
    // 0x81 is a final text frame and 3 its length. The literal is split because "\x03a" would be
    // read as the single character 0x3a.
    EXPECT_EQ(socket.Receive(5), "\x81\x03"s + "a b");
    EXPECT_EQ(HttpConnection(port).Request("POST", "/echo", "plain").body, "plain");
    // A client's frame must be masked: 0x82 is the mask bit with length 2, and a mask of four
    // zeros leaves "hi" as it is. The s suffix keeps those zeros, where a plain literal would end
    // at the first.
    socket.Send("\x81\x82\0\0\0\0hi"s);
    EXPECT_EQ(socket.Receive(4), "\x81\x02hi");
    // Hanging up reaches the service, which stops the server.
    socket.Close();
}

TEST(HttpServerTest, DropsConnectionsThatOverstayAndKeepsWebSockets) {
    constexpr Backend::HttpLimits kLimits{.header = 5s, .idle = 60s};
    constexpr auto kMoment = 1ms;
    Backend::HttpServer server(0, kLimits);
    EchoService echo;
    server.Serve("/echo", echo);
    const std::jthread serving([&] {
        server.Run([&](const Backend::HttpRequest& request) {
            if (request.path == "/later") server.MoveDeadlinesOn(std::chrono::milliseconds(std::stoll(request.body)));
            return Backend::HttpResponse{200, "ok"};
        });
    });
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));

    HttpConnection control(port);
    const auto later = [&](std::chrono::milliseconds by) {
        ASSERT_EQ(control.Request("POST", "/later", std::to_string(by.count())).status, 200);
    };
    // Stopped, the clock of the deadlines moves only when the test moves it.
    later(0ms);
    HttpConnection socket(port);
    ASSERT_EQ(socket.Request("GET", "/echo", "", kUpgrade).status, 101);
    ASSERT_EQ(socket.Receive(2), "\x81\0"s);
    HttpConnection kept(port);
    ASSERT_EQ(kept.Request("GET", "/").status, 200);
    HttpConnection half(port);
    // No blank line ends these headers, so the request stays incomplete and the header deadline
    // keeps running.
    half.Send("GET / HTTP/1.1\r\nHost: 127");
    // Answered after it, a request on a new connection shows that the server has taken `half` in.
    ASSERT_EQ(HttpConnection(port).Request("GET", "/").status, 200);

    // Moves the clock to 4,999 ms, one short of the limit; the next step of 1 ms reaches it.
    later(kLimits.header - kMoment);
    EXPECT_FALSE(half.PeerHungUp()) << "dropped before the header deadline";
    later(kMoment);
    EXPECT_TRUE(half.PeerHungUp()) << "the header deadline let it stay";
    EXPECT_FALSE(kept.PeerHungUp()) << "the idle deadline is longer";
    // 5,000 ms have gone already, so these 54,999 bring the total to 59,999, one short of the idle
    // limit.
    later(kLimits.idle - kLimits.header - kMoment);
    EXPECT_FALSE(kept.PeerHungUp()) << "dropped before the idle deadline";
    later(kMoment);
    EXPECT_TRUE(kept.PeerHungUp()) << "the idle deadline let it stay";
    EXPECT_EQ(kept.Request("GET", "/").status, 200) << "a connection that the server closed is opened again";

    socket.Send("\x81\x82\0\0\0\0hi"s);
    EXPECT_EQ(socket.Receive(4), "\x81\x02hi") << "a WebSocket has no deadline of its own";
    socket.Close();
}

/// The harness's own client meets a server that resets a kept-alive connection under a request it has not answered,
/// as one that closes with bytes unread does: the request goes out again on a new connection.
TEST(HttpConnectionTest, SendsARequestAgainWhenTheServerResetsTheConnectionUnderIt) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 2), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const auto answer = [](int peer) {
        std::array<char, 4096> request;
        ::recv(peer, request.data(), request.size(), 0);
        constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
        ::send(peer, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    };
    std::jthread serving([&] {
        const int first = ::accept(listener, nullptr, nullptr);
        answer(first);
        std::array<char, 4096> unanswered;
        ::recv(first, unanswered.data(), unanswered.size(), 0);
        // Lingering for zero seconds makes close send a reset instead of an orderly end.
        const linger reset{1, 0};
        ::setsockopt(first, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(first);
        pollfd waiting{listener, POLLIN, 0};
        // The wait is bounded so that a client that never comes back fails the test instead of
        // hanging it at the join.
        if (::poll(&waiting, 1, 10'000) != 1) return;
        const int second = ::accept(listener, nullptr, nullptr);
        answer(second);
        ::close(second);
    });
    HttpConnection connection(ntohs(address.sin_port));
    EXPECT_EQ(connection.Request("GET", "/").status, 200);
    EXPECT_EQ(connection.Request("GET", "/").status, 200) << "a reset went unanswered";
    // The thread still polls and accepts on the listener, so it has to finish before that is
    // closed.
    serving.join();
    ::close(listener);
}

}  // namespace
