#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A scripted HTTP server on a free loopback port. It runs on the test's own thread: connections are only served
/// inside `Serve`, so a script may touch anything that the test can.
class LoopbackServer {
public:
    struct Request {
        /// The target without its query.
        std::string Path() const { return target.substr(0, target.find('?')); }

        std::string method;
        std::string target;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        enum class Delivery {
            Whole,
            /// Half of the body, then the connection closes.
            Truncated,
            /// Half of the body, then silence.
            Stalled,
            /// The connection stays open and nothing is sent.
            Never
        };

        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Delivery delivery = Delivery::Whole;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    std::string Url() const;

    /// Answers requests for `path` with `replies` in turn, and with the last of them from then on.
    /// A path without a script is answered with status 404.
    void Script(const std::string& path, std::deque<Reply> replies) { scripts_[path] = std::move(replies); }
    /// Every request so far, oldest first.
    const std::vector<Request>& Requests() const { return requests_; }

    /// Accepts, reads and answers what has arrived, without blocking.
    void Serve();
    /// Serves and steps the current scene in frames of `frameSeconds` until `done`; fails when that takes an hour on
    /// the scene's clock. That clock only moves once each request is answered or has been left hanging on purpose.
    void RunUntil(const std::function<bool()>& done, double frameSeconds = 0.1);

private:
    struct Connection;
    struct Socket;

    Reply ReplyTo(const Request& request);
    void Exchange();
    int HangingCount() const;

    std::unique_ptr<Socket> listener_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::map<std::string, std::deque<Reply>> scripts_;
    std::vector<Request> requests_;
};
