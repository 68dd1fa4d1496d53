/*
 * Drives the HTTP client against a local server that plays back scripted replies, good, broken or
 * never finished. Fetch turns the client's callback into a plain return value by running the
 * server until the reply is in. Time is the scene's own, so long timeouts can be tested by their
 * exact length.
 */
#include "engine/net/HttpClient.h"

#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

using Delivery = LoopbackServer::Reply::Delivery;

class HttpClientTest : public SceneTest {
protected:
    // The callback writes to a local variable, so this must not return before the reply has come.
    // A failed request also has to call back, or the wait would not be met.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        HttpClient::Current().Send(*scene, std::move(request), [&](const HttpResponse& reply) { response = reply; });
        server.RunUntil([&] { return response.has_value(); });
        return *response;
    }

    LoopbackServer server;
    // Uses the server's address, so the server has to be declared first.
    std::string url = server.Url() + "/x";
};

TEST_F(HttpClientTest, PostsBytesAndReportsProgressHeadersAndBody) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);
    server.Script("/x", {{.body = "answer", .headers = {{"X-Kind", "plain"}}}});
    std::pair<int64_t, int64_t> progress;
    const HttpResponse response = Fetch(
        {.method = HttpMethod::Post, .url = url + "?&k", .body = body, .onProgress = [&](int64_t done, int64_t total) {
             progress = {done, total};
         }});

    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "answer");
    EXPECT_EQ(response.Header("x-KIND"), "plain");
    // The last report counts the reply, six bytes of "answer", and not the three bytes sent.
    EXPECT_THAT(progress, testing::Pair(6, 6));
    EXPECT_EQ(server.Requests().at(0).target, "/x?&k");
    EXPECT_EQ(server.Requests().at(0).body, body);
}

TEST_F(HttpClientTest, FailsOnAnythingButAWholeHttpReply) {
    // One reply is used up by each of the first four fetches, in this order. The last two fetches
    // have addresses that don't lead to this server.
    server.Script("/x", {{.status = 604},
                         {.body = "cut short", .delivery = Delivery::Truncated},
                         {.body = "too long"},
                         {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}});
    EXPECT_EQ(Fetch({.url = url}).error, "HTTP status 604");
    EXPECT_FALSE(Fetch({.url = url}).Succeeded());
    // The reply has 8 bytes, twice what is allowed.
    EXPECT_FALSE(Fetch({.url = url, .maxReplySize = 4}).Succeeded());
    EXPECT_FALSE(Fetch({.url = url}).Succeeded());
    EXPECT_FALSE(Fetch({.url = "file:///etc/passwd"}).Succeeded());
    EXPECT_FALSE(Fetch({.url = ""}).Succeeded());
}

TEST_F(HttpClientTest, TimesOutOnTheScenesClock) {
    server.Script("/x", {{.delivery = Delivery::Never}, {.body = "half of it", .delivery = Delivery::Stalled}});
    EXPECT_EQ(Fetch({.url = url, .timeout = 5}).status, 0);
    EXPECT_NEAR(Time::Now(), 5, 0.11);
    EXPECT_FALSE(Fetch({.url = url, .stallTimeout = 30}).Succeeded());
    // The clock runs on from the first fetch: 5 seconds, then 30 without progress.
    EXPECT_NEAR(Time::Now(), 35, 0.5);
}

TEST_F(HttpClientTest, ACallbackDiesWithItsOwner) {
    server.Script("/x", {{}});
    Lifetime owner;
    HttpClient::Current().Send(owner, {.url = url}, [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_EQ(HttpClient::Current().InFlightCount(), 1);
    // Renewing ends the owner's old lifetime, and the request must be gone at once, before
    // anything else runs.
    owner.Renew();
    EXPECT_EQ(HttpClient::Current().InFlightCount(), 0);
    EXPECT_TRUE(Fetch({.url = url}).Succeeded());
}
