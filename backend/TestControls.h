#pragma once

#include <optional>

#include "backend/http/HttpMessage.h"
#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "engine/core/WallClock.h"

namespace Backend {

class GameServer;
class HttpServer;

/// A clock that stands still until it is set. While it lives, it is the process's clock.
class TestClock {
public:
    TestClock(std::int64_t unixSeconds, int utcOffsetMinutes);

    void Set(std::int64_t unixSeconds) { now_ = DateTime::FromUnixSeconds(unixSeconds); }

private:
    DateTime now_;
    WallClock override_;
};

/// Stands in front of the server when it runs with --test: answers the /test/ paths and injects the faults they ask
/// for. docs/server.md lists them.
class TestControls {
public:
    /// `clock` is null when the server runs on real time. `http` is the server whose deadlines a test may move on.
    TestControls(GameServer& server, TestClock* clock, HttpServer& http)
        : server_(server), clock_(clock), http_(http) {}

    HttpResponse Handle(const HttpRequest& request);

private:
    enum class How { Timeout, LostReply, Garbage, Status, Result };

    struct Fault {
        /// The last segment of the path.
        std::string endpoint;
        How how;
        int number = 0;
        /// The game tries a failed request again, and all of its attempts must fail.
        int attemptsLeft = 1;
        std::optional<std::string> requestId;
    };

    /// Returns what the command answers, if anything.
    Value Command(std::string_view name, const Value& arguments);
    void AddFault(const std::string& endpoint, const std::string& how);
    std::optional<Fault> TakeFault(const HttpRequest& request);
    HttpResponse Inject(const Fault& fault, const HttpRequest& request);

    GameServer& server_;
    TestClock* clock_;
    HttpServer& http_;
    std::vector<Fault> faults_;
};

}  // namespace Backend
