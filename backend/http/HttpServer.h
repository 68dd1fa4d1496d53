#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend/http/HttpMessage.h"

namespace Backend {

class WebSocketService;

/// Serves HTTP and WebSocket on one loopback port. Every callback runs on the thread that calls `Run`.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// The largest request body or WebSocket message.
    static constexpr std::size_t kMaxBodySize = 64 << 10;

    /// Starts listening; port 0 picks a free one. Fails when the port is taken.
    explicit HttpServer(int port);
    ~HttpServer();

    /// "http://127.0.0.1:PORT".
    std::string Address() const;

    /// Hands WebSocket upgrades of `path` to `service`, which must outlive `Run`.
    void Serve(std::string path, WebSocketService& service);
    /// Calls `job` every `seconds` of real time.
    void Every(int seconds, std::function<void()> job);
    /// Makes `Run` return when standard input is closed, as it is when the process that holds its other end goes.
    void StopWhenInputCloses();

    /// Answers requests with `handler` until the process is interrupted or terminated.
    void Run(Handler handler);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Backend
