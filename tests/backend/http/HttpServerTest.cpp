#include "backend/http/HttpServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "backend/http/WebSocketService.h"
#include "support/HttpConnection.h"

namespace {

using namespace std::string_literals;

class EchoService : public Backend::WebSocketService {
public:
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
    const std::jthread serving([&] {
        server.Run([](const Backend::HttpRequest& request) { return Backend::HttpResponse{200, request.body}; });
    });
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));

    HttpConnection socket(port);
    const auto upgrade = socket.Request("GET", "/echo?room=a%20b", "",
                                        "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                                        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n");
    EXPECT_EQ(upgrade.status, 101);
    EXPECT_EQ(socket.Receive(5), "\x81\x03"s + "a b");
    EXPECT_EQ(HttpConnection(port).Request("POST", "/echo", "plain").body, "plain");
    socket.Send("\x81\x82\0\0\0\0hi"s);
    EXPECT_EQ(socket.Receive(4), "\x81\x02hi");
    // Hanging up reaches the service, which stops the server.
    socket.Close();
}

}  // namespace
