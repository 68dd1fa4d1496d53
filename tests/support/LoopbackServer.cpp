/*
 * Plays an HTTP server and the client's waiting in a single thread. Serve takes connections in,
 * parses their requests, queues scripted replies and drops connections that are over. RunUntil
 * alternates Exchange, which serves until the client has its answers or only hanging requests
 * remain, with one step of the scene. All sockets of the server are non-blocking, so unfinished
 * reads and writes are simply taken up at the next Serve.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

using Delivery = LoopbackServer::Reply::Delivery;

namespace {

/// The request in `received`, once all of it is there.
std::optional<LoopbackServer::Request> ParseRequest(const std::string& received) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    const std::size_t headSize = received.find(kEndOfHead);
    // An empty result means "not yet": Serve tries again with everything received so far.
    if (headSize == std::string::npos) return std::nullopt;

    // Splitting at '\n' leaves a '\r' at the end of each line. Trim is there for the header
    // values, and the last word of the request line is not used.
    const auto lines = Strings::Split(received.substr(0, headSize), '\n');
    const auto words = Strings::Split(lines.front(), ' ');
    LoopbackServer::Request request{words.at(0), words.at(1), {}, received.substr(headSize + kEndOfHead.size())};
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::size_t colon = line.find(':');
        request.headers[Unicode::ToLower(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
    }
    const auto length = request.headers.find("content-length");
    // Without a Content-Length the request is complete as soon as its head is.
    if (length != request.headers.end() && request.body.size() < Strings::ToUInt64(length->second)) return std::nullopt;
    return request;
}

// The head announces the full length even when half is sent, which is how the client can tell that
// something is lacking. For a body of 9 bytes it says 9, and a truncated or stalled reply carries
// 4.
std::string BytesOf(const LoopbackServer::Reply& reply) {
    if (reply.delivery == Delivery::Never) return "";
    std::string bytes = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status,
                                    reply.body.size());
    for (const auto& [name, value] : reply.headers) bytes += fmt::format("{}: {}\r\n", name, value);
    return bytes + "\r\n" + reply.body.substr(0, reply.body.size() / (reply.delivery == Delivery::Whole ? 1 : 2));
}

}  // namespace

// Owns its descriptor and closes it on destruction. A copy would close the same number twice, so
// copying is ruled out.
struct LoopbackServer::Socket {
    explicit Socket(int descriptor) : descriptor(descriptor) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    int descriptor;
};

struct LoopbackServer::Connection : Socket {
    using Socket::Socket;

    void Read() {
        std::array<char, 4096> buffer;
        ssize_t count = 0;
        while ((count = recv(descriptor, buffer.data(), buffer.size(), 0)) > 0) received.append(buffer.data(), count);
        // EAGAIN only says that nothing more has arrived for now. The end of the stream and any
        // other error both count as closed.
        closedByClient = count == 0 || errno != EAGAIN;
    }

    void Write() {
        // The kernel may take only part of the bytes, so the rest stays in `unsent` for the next
        // turn.
        const ssize_t count = send(descriptor, unsent.data(), unsent.size(), MSG_NOSIGNAL);
        if (count > 0) unsent.erase(0, count);
    }

    // A stalled reply hangs only once its half has gone out. Before that it is still being
    // delivered.
    bool IsHanging() const { return unsent.empty() && (delivery == Delivery::Stalled || delivery == Delivery::Never); }
    // A hanging connection stays until the client gives up, whereas a whole or truncated reply is
    // over when its last byte is handed to the kernel.
    bool IsOver() const { return closedByClient || (delivery && unsent.empty() && !IsHanging()); }

    std::string received;
    std::string unsent;
    /// Set once the request has been answered.
    std::optional<Delivery> delivery;
    bool closedByClient = false;
};

LoopbackServer::LoopbackServer()
    : listener_(std::make_unique<Socket>(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))) {
    // Port 0 lets the system choose a free port, which Url then asks the socket for.
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener_->descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_->descriptor, SOMAXCONN) != 0) {
        Fail("Cannot listen on a loopback port");
    }
}

// Defined here because the unique_ptr members need the complete Socket and Connection types to
// destroy them.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener_->descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

void LoopbackServer::Serve() {
    for (int accepted;
         (accepted = accept4(listener_->descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        connections_.push_back(std::make_unique<Connection>(accepted));
    }
    for (const auto& connection : connections_) {
        connection->Read();
        // A connection gets one answer, in line with the "Connection: close" in the reply.
        // Anything it sends later is read but not parsed.
        if (const auto request = connection->delivery ? std::nullopt : ParseRequest(connection->received)) {
            const Reply reply = ReplyTo(requests_.emplace_back(*request));
            connection->unsent = BytesOf(reply);
            connection->delivery = reply.delivery;
        }
        connection->Write();
    }
    // Erasing a connection closes its socket, and that is what the client sees as the end of a
    // truncated reply.
    std::erase_if(connections_, [](const auto& connection) { return connection->IsOver(); });
}

void LoopbackServer::RunUntil(const std::function<bool()>& done, double frameSeconds) {
    constexpr double kPatience = 3600;
    // Each round tests `done`, exchanges and then steps, so nothing is stepped if `done` holds at
    // the start. At 0.1 s a frame, the patience covers about 36,000 frames.
    for (const double deadline = Time::Now() + kPatience; !done(); Scene::Current().Step(frameSeconds)) {
        if (Time::Now() > deadline) Fail("What the test waits for never happened");
        Exchange();
    }
}

LoopbackServer::Reply LoopbackServer::ReplyTo(const Request& request) {
    auto& replies = scripts_[request.Path()];
    if (replies.empty()) return {.status = 404};
    const Reply reply = replies.front();
    // The last reply is kept: a script of A and B answers three requests with A, B and B. The
    // reply is copied first, since pop_front destroys it.
    if (replies.size() > 1) replies.pop_front();
    return reply;
}

void LoopbackServer::Exchange() {
    constexpr double kTurnSeconds = 0.001;
    constexpr int kMostTurns = 1000;
    HttpClient& client = HttpClient::Current();
    for (int turn = 0; turn < kMostTurns && !client.WaitForAnswers(0); ++turn) {
        Serve();
        // When the hanging connections account for all unanswered requests, waiting longer would
        // bring nothing.
        if (HangingCount() >= client.UnansweredCount()) return;
        // Gives the client up to a millisecond to react, so 1000 turns bound the waiting to about
        // a second.
        client.WaitForAnswers(kTurnSeconds);
    }
}

int LoopbackServer::HangingCount() const {
    return static_cast<int>(std::count_if(connections_.begin(), connections_.end(),
                                          [](const auto& connection) { return connection->IsHanging(); }));
}
