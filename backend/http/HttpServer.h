#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend/http/HttpMessage.h"

namespace Backend {

class WebSocketService;

/// What keeps a peer from holding the server's connections: a peer that overstays is dropped.
struct HttpLimits {
    /// How long a request's header may take to arrive, and then as long for its body and for the answer to leave.
    std::chrono::milliseconds header = std::chrono::seconds(5);
    /// How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idle = std::chrono::seconds(60);
    /// The most connections open at once, WebSocket ones included; fewer when the process may not open that many
    /// files. When they are all open, a new one takes the place of the request that began longest ago, at whatever
    /// point that request is.
    std::size_t connections = 512;
};

/// Serves HTTP and WebSocket on one loopback port. Every callback runs on the thread that calls `Run`.
/// A WebSocket upgrade, or a request other than GET or HEAD, that a browser sends from a page of another origin than
/// this server's own is refused with 403; the game sends no origin.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// The largest request body or WebSocket message.
    static constexpr std::size_t kMaxBodySize = 64 << 10;
    /// The largest request line and header together; a larger one is answered with 431.
    static constexpr std::size_t kMaxHeaderSize = 8 << 10;

    /// Starts listening; port 0 picks a free one. Fails when the port is taken.
    explicit HttpServer(int port, HttpLimits limits = {});
    ~HttpServer();

    /// "http://127.0.0.1:PORT".
    std::string Address() const;

    /// Hands WebSocket upgrades of `path` to `service`, which must outlive `Run`.
    void Serve(std::string path, WebSocketService& service);
    /// Calls `job` every `seconds` of real time.
    void Every(int seconds, std::function<void()> job);
    /// Calls `job` soon on the thread that runs the server; it may be called from any thread.
    void Post(std::function<void()> job);
    /// Stops the clock of the deadlines of `HttpLimits`, which runs in real time until then, and moves it on by `by`,
    /// as if that much time had passed for every connection: the connections that overstay by then are closed before
    /// this returns. Only this moves it from then on. Call it from the handler.
    void MoveDeadlinesOn(std::chrono::milliseconds by);
    /// Makes `Run` return when standard input is closed, as it is when the process that holds its other end goes.
    void StopWhenInputCloses();

    /// Answers requests with `handler` until the process is interrupted or terminated.
    void Run(Handler handler);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Backend
