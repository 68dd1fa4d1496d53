#include "backend/http/HttpServer.h"

#include <sys/resource.h>
#include <unistd.h>

// Beast uses <utility> without including it.
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "backend/http/WebSocketService.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Unicode.h"

namespace Backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Socket = asio::ip::tcp::socket;
using Error = beast::error_code;
using Message = http::request<http::string_body>;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxQueuedFrames = 256;
constexpr unsigned kHttpVersion = 11;
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};
/// Files the server needs besides its connections: the store, the folder lock, the standard streams, the event loop.
constexpr std::size_t kReservedDescriptors = 32;
/// WebSocket connections may take up to this share of the connections, so that requests always find room.
constexpr std::size_t kWebSocketShareDivisor = 2;

struct Routes {
    HttpServer::Handler handler;
    std::map<std::string, WebSocketService*> services;
    /// What a browser sends as the origin of a page that this server served.
    std::vector<std::string> ownOrigins;
};

HttpRequest ToRequest(const Message& message, std::uint64_t connection) {
    HttpRequest request;
    request.connection = connection;
    request.method = std::string(message.method_string());
    request.SetTarget(std::string(message.target()));
    for (const auto& field : message)
        request.headers[Unicode::ToLower(std::string(field.name_string()))] = std::string(field.value());
    request.body = message.body();
    return request;
}

/// A page that a browser shows may send requests anywhere; only one of this server's own may change anything.
bool IsForeignWrite(const Message& message, const Routes& routes) {
    const auto origin = message.find(http::field::origin);
    if (origin == message.end()) return false;
    const bool changes = beast::websocket::is_upgrade(message) ||
                         (message.method() != http::verb::get && message.method() != http::verb::head);
    return changes && std::ranges::find(routes.ownOrigins, origin->value()) == routes.ownOrigins.end();
}

/// The most connections that the process can keep open, out of `wanted`.
std::size_t ConnectionCap(std::size_t wanted) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    const std::size_t usable =
        files.rlim_cur > kReservedDescriptors * 2 ? files.rlim_cur - kReservedDescriptors : files.rlim_cur / 2;
    return std::min(wanted, usable);
}

class Deadline;

/// The clock that deadlines are on: real time, until a test stops it to move it on by hand and see what falls due
/// without waiting for it.
class DeadlineClock {
public:
    Clock::time_point Now() const { return stoppedAt_.value_or(Clock::now()) + moved_; }
    /// The real time at which this clock shows `time`; never, once it is stopped.
    Clock::time_point RealTime(Clock::time_point time) const {
        return stoppedAt_ ? Clock::time_point::max() : time - moved_;
    }

    void Note(Deadline& deadline) { armed_.insert(&deadline); }
    void Forget(Deadline& deadline) { armed_.erase(&deadline); }
    /// Stops the clock, if it runs, and moves it on: what falls due fires before this returns, earliest first.
    void MoveOn(Clock::duration by);

private:
    std::optional<Clock::time_point> stoppedAt_;
    Clock::duration moved_{};
    std::set<Deadline*> armed_;
};

/// Fires once, `delay` after it is set on its clock, unless it is set again or cancelled first. It calls `job` only
/// while `owner` lives.
class Deadline {
public:
    Deadline(asio::any_io_executor executor, DeadlineClock& clock) : timer_(std::move(executor)), clock_(clock) {}
    ~Deadline() { clock_.Forget(*this); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    template <class Owner>
    void Set(std::chrono::milliseconds delay, const std::shared_ptr<Owner>& owner, void (Owner::*job)()) {
        due_ = clock_.Now() + delay;
        owner_ = owner;
        job_ = [weak = std::weak_ptr<Owner>(owner), job] {
            if (const auto self = weak.lock()) (self.get()->*job)();
        };
        clock_.Note(*this);
        Arm();
    }

    void Cancel() {
        ++generation_;
        job_ = nullptr;
        clock_.Forget(*this);
        timer_.cancel();
    }

    Clock::time_point Due() const { return due_; }

    /// After the clock has moved on: fires when due, or else waits until it is.
    void Recheck() {
        if (clock_.Now() >= due_) return Fire();
        Arm();
    }

private:
    void Arm() {
        timer_.expires_at(clock_.RealTime(due_));
        timer_.async_wait([this, owner = owner_, generation = ++generation_](Error error) {
            // The owner holds this deadline, so while it lives, so does this. A wait that had already ended when the
            // deadline was set again or moved still comes here without an error.
            const auto alive = owner.lock();
            if (!alive || error || generation != generation_) return;
            Fire();
        });
    }

    void Fire() {
        ++generation_;
        clock_.Forget(*this);
        // The job may end the owner, and this with it.
        const std::function<void()> job = std::exchange(job_, nullptr);
        if (job) job();
    }

    asio::steady_timer timer_;
    DeadlineClock& clock_;
    Clock::time_point due_;
    std::weak_ptr<void> owner_;
    std::function<void()> job_;
    std::uint64_t generation_ = 0;
};

void DeadlineClock::MoveOn(Clock::duration by) {
    if (!stoppedAt_) stoppedAt_ = Clock::now();
    moved_ += by;
    std::vector<Deadline*> armed(armed_.begin(), armed_.end());
    std::ranges::sort(armed, {}, &Deadline::Due);
    for (Deadline* deadline : armed) {
        // A deadline that fired before it may have ended this one's owner.
        if (armed_.contains(deadline)) deadline->Recheck();
    }
}

/// The open connections. When they reach the cap, the request that began longest ago makes room, whatever it is still
/// waiting for (its header, its body or its answer to leave), or else the WebSocket connection that has been open
/// longest without its service knowing who it is. When the WebSocket connections reach their share, such a one makes
/// room for a new one, or else the settled one whose player was seen longest ago.
class Connections {
public:
    /// Held by an open connection for its life.
    class Slot {
    public:
        explicit Slot(Connections& connections) : connections_(connections) { ++connections_.open_; }
        ~Slot() { connections_.Release(isWebSocket_); }
        void BecomeWebSocket() {
            isWebSocket_ = true;
            ++connections_.webSockets_;
        }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

    private:
        Connections& connections_;
        bool isWebSocket_ = false;
    };

    /// Connections that give way to new ones, earliest first, each with what closes it; among equal times, the first
    /// to enter goes first.
    using Line = std::multimap<Clock::time_point, std::function<void()>>;

    /// A place in one of the lines; it closes the connection when its turn comes. An empty place is in no line.
    class Place {
    public:
        Place() = default;
        Place(Line& line, Clock::time_point time, std::function<void()> close)
            : line_(&line), entry_(line.emplace(time, std::move(close))) {}
        ~Place() { Leave(); }
        Place(Place&& other) noexcept : line_(std::exchange(other.line_, nullptr)), entry_(other.entry_) {}
        Place& operator=(Place&& other) noexcept {
            Leave();
            line_ = std::exchange(other.line_, nullptr);
            entry_ = other.entry_;
            return *this;
        }
        bool Empty() const { return line_ == nullptr; }
        void Leave() {
            if (line_) std::exchange(line_, nullptr)->erase(entry_);
        }

    private:
        Line* line_ = nullptr;
        Line::iterator entry_;
    };

    Connections(std::size_t cap, std::function<void()> onRoom) : cap_(cap), onRoom_(std::move(onRoom)) {}

    bool Full() const { return open_ >= cap_; }
    bool WebSocketsFull() const { return webSockets_ >= cap_ / kWebSocketShareDivisor; }
    /// Drops an HTTP connection, or else a WebSocket one that is not yet settled, longest first; returns false when
    /// there is none.
    bool MakeRoom() { return GiveWay(requests_) || GiveWay(unsettled_); }
    /// Drops the WebSocket connection that has been unsettled longest, or else the settled one whose player was seen
    /// longest ago; returns false when there is none.
    bool MakeRoomForWebSocket() { return GiveWay(unsettled_) || GiveWay(settled_); }
    /// Calls `onRoom` when a connection closes, once after each call to this.
    void WaitForRoom() { awaitingRoom_ = true; }
    /// Calls `onRoom` no more.
    void Forget() { awaitingRoom_ = false; }

    /// For an HTTP connection from the moment its request began; `close` must leave the place.
    Place StartRequest(std::function<void()> close) { return {requests_, Clock::now(), std::move(close)}; }
    /// For a WebSocket connection until its service settles it; `close` must leave the place.
    Place StartUnsettled(std::function<void()> close) { return {unsettled_, Clock::now(), std::move(close)}; }
    /// For a WebSocket connection whose service knows who it is and when its player was last seen; `close` must leave
    /// the place.
    Place StartSettled(Clock::time_point seen, std::function<void()> close) {
        return {settled_, seen, std::move(close)};
    }

private:
    static bool GiveWay(Line& line) {
        if (line.empty()) return false;
        // Closing it takes it out of the line, and the call with it.
        const std::function<void()> close = line.begin()->second;
        close();
        return true;
    }

    void Release(bool isWebSocket) {
        --open_;
        webSockets_ -= isWebSocket;
        if (std::exchange(awaitingRoom_, false)) onRoom_();
    }

    std::size_t cap_;
    std::function<void()> onRoom_;
    std::size_t open_ = 0;
    std::size_t webSockets_ = 0;
    bool awaitingRoom_ = false;
    Line requests_;
    Line unsettled_;
    Line settled_;
};

class WebSocketConnection final : public WebSocketPeer, public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(Socket socket, WebSocketService& service, std::unique_ptr<Connections::Slot> slot,
                        Connections& connections, const HttpLimits& limits)
        : stream_(std::move(socket)),
          service_(service),
          slot_(std::move(slot)),
          connections_(connections),
          place_(connections.StartUnsettled([this] { Close(); })) {
        stream_.read_message_max(HttpServer::kMaxBodySize);
        // The service's own heartbeat decides when a quiet peer has gone.
        beast::websocket::stream_base::timeout timeouts =
            beast::websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeouts.handshake_timeout = limits.header;
        timeouts.idle_timeout = beast::websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        stream_.set_option(timeouts);
    }

    void Accept(const Message& upgrade, std::uint64_t connection) {
        stream_.async_accept(upgrade,
                             [self = shared_from_this(), request = ToRequest(upgrade, connection)](Error error) {
                                 if (error) return;
                                 if (!Guarded([&] { self->service_.OnOpen(*self, request); })) self->Close();
                                 self->Read();
                             });
    }

    void Send(std::string text) override { Queue({.text = std::move(text)}); }
    void Offer(std::string text) override { Queue({.text = std::move(text), .mayMiss = true}); }
    std::uint64_t SendFirst(std::string text) override { return Queue({.text = std::move(text), .first = true}); }
    std::uint64_t FramesSent() const override { return framesSent_; }

    void Close() override {
        place_.Leave();
        Error ignored;
        stream_.next_layer().close(ignored);
        // Its file is free now, though what it was waiting for has yet to end.
        slot_.reset();
    }

    void SendAndClose(std::string text) override {
        closing_ = true;
        Send(std::move(text));
    }

    void Settle(Clock::time_point seen) override {
        place_ = connections_.StartSettled(seen, [this] { Close(); });
    }

private:
    struct Frame {
        std::string text;
        bool mayMiss = false;
        /// Goes ahead of the frames that wait, behind the one on its way and those that went ahead before it.
        bool first = false;
    };

    /// Returns what `framesSent_` will be once this frame has gone out.
    std::uint64_t Queue(Frame frame) {
        if (outbox_.size() >= kMaxQueuedFrames && !MissOne()) {
            Close();
            return framesSent_;
        }
        const auto place = frame.first && !outbox_.empty()
                               ? std::find_if(std::next(outbox_.begin()), outbox_.end(),
                                              [](const Frame& waiting) { return !waiting.first; })
                               : outbox_.end();
        const auto queued = outbox_.insert(place, std::move(frame));
        const auto ahead = static_cast<std::uint64_t>(std::distance(outbox_.begin(), queued));
        if (outbox_.size() == 1) Write();
        return framesSent_ + ahead + 1;
    }

    /// Drops the oldest frame that the peer may miss, past the one being written; false when there is none.
    bool MissOne() {
        const auto missed =
            std::find_if(std::next(outbox_.begin()), outbox_.end(), [](const Frame& frame) { return frame.mayMiss; });
        if (missed == outbox_.end()) return false;
        outbox_.erase(missed);
        return true;
    }

    void Read() {
        stream_.async_read(inbox_, [self = shared_from_this()](Error error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(Error error) {
        if (error) {
            Guarded([this] { service_.OnClose(*this); });
            return;
        }
        const std::string text = beast::buffers_to_string(inbox_.data());
        inbox_.clear();
        if (closing_) return Read();
        if (!Guarded([&] { service_.OnMessage(*this, text); })) Close();
        Read();
    }

    void Write() {
        stream_.async_write(asio::buffer(outbox_.front().text), [self = shared_from_this()](Error error, std::size_t) {
            if (error) return self->Close();
            self->outbox_.pop_front();
            ++self->framesSent_;
            if (!self->outbox_.empty()) return self->Write();
            if (self->closing_) self->Close();
        });
    }

    beast::websocket::stream<Socket, false> stream_;
    WebSocketService& service_;
    std::unique_ptr<Connections::Slot> slot_;
    Connections& connections_;
    Connections::Place place_;
    beast::flat_buffer inbox_;
    std::deque<Frame> outbox_;
    std::uint64_t framesSent_ = 0;
    bool closing_ = false;
};

class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Socket socket, std::uint64_t id, const Routes& routes, Connections& connections,
                   const HttpLimits& limits, DeadlineClock& clock)
        : socket_(std::move(socket)),
          id_(id),
          routes_(routes),
          connections_(connections),
          limits_(limits),
          slot_(std::make_unique<Connections::Slot>(connections)),
          deadline_(socket_.get_executor(), clock) {
        Error ignored;
        socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    }
    void Start() {
        BeginRequest();
        ReadHeader();
    }

    void Close() {
        request_.Leave();
        Error ignored;
        socket_.close(ignored);
        // Its file is free now, though what it was waiting for has yet to end.
        slot_.reset();
    }

private:
    /// Each request goes to the back of the line, however long the connection has been open.
    void BeginRequest() {
        request_ = connections_.StartRequest([this] { Close(); });
    }

    /// A kept-alive connection may stay quiet for longer than a request may take to arrive once it has begun.
    void AwaitNextRequest() {
        BeginRequest();
        if (buffer_.size() > 0) return ReadHeader();
        deadline_.Set(limits_.idle, shared_from_this(), &HttpConnection::Close);
        socket_.async_wait(Socket::wait_read, [self = shared_from_this()](Error error) {
            if (!error) self->ReadHeader();
        });
    }

    void ReadHeader() {
        deadline_.Set(limits_.header, shared_from_this(), &HttpConnection::Close);
        parser_.emplace().body_limit(HttpServer::kMaxBodySize);
        parser_->header_limit(HttpServer::kMaxHeaderSize);
        // Reading the header on its own is what makes the parser check the announced length.
        http::async_read_header(socket_, buffer_, *parser_, [self = shared_from_this()](Error error, std::size_t) {
            if (error || self->parser_->is_done()) return self->OnRead(error);
            self->deadline_.Set(self->limits_.header, self, &HttpConnection::Close);
            http::async_read(self->socket_, self->buffer_, *self->parser_,
                             [self](Error bodyError, std::size_t) { self->OnRead(bodyError); });
        });
    }

    void OnRead(Error error) {
        // It gave way, after its read had ended but before it was told so.
        if (!slot_) return;
        if (error == http::error::body_limit) return Write({HttpResponse::kTooLarge}, false);
        if (error == http::error::header_limit) return Write({HttpResponse::kHeaderTooLarge}, false);
        if (error) return;

        const Message& message = parser_->get();
        if (IsForeignWrite(message, routes_)) return Write({HttpResponse::kForbidden}, false);
        const HttpRequest request = ToRequest(message, id_);
        const auto service = routes_.services.find(request.path);
        if (service != routes_.services.end() && beast::websocket::is_upgrade(message))
            return Upgrade(message, *service->second);

        // The time the handler takes is the server's own, not the peer's, and the handler may move the deadlines on.
        deadline_.Cancel();
        HttpResponse response{HttpResponse::kUnavailable};
        Guarded([&] { response = routes_.handler(request); });
        if (response.status == HttpResponse::kNoAnswer) return BreakOff();
        Write(std::move(response), message.keep_alive());
    }

    void Upgrade(const Message& message, WebSocketService& service) {
        if (connections_.WebSocketsFull() && !connections_.MakeRoomForWebSocket())
            return Write({HttpResponse::kUnavailable}, false);
        request_.Leave();
        slot_->BecomeWebSocket();
        // The new connection takes the place of this one, which goes once this returns.
        std::make_shared<WebSocketConnection>(std::move(socket_), service, std::move(slot_), connections_, limits_)
            ->Accept(message, id_);
    }

    void Write(HttpResponse response, bool keepAlive) {
        response_ = {};
        response_.version(kHttpVersion);
        response_.result(static_cast<unsigned>(response.status));
        response_.set(http::field::date, DateTime::UtcNow().ToHttpString());
        response_.set(http::field::content_type, response.contentType);
        response_.body() = std::move(response.body);
        response_.content_length(response_.body().size());
        response_.keep_alive(keepAlive);
        deadline_.Set(limits_.header, shared_from_this(), &HttpConnection::Close);
        http::async_write(socket_, response_, [self = shared_from_this(), keepAlive](Error error, std::size_t) {
            if (error) return;
            keepAlive ? self->AwaitNextRequest() : self->Finish();
        });
    }

    /// Reads what the peer still sends until it hangs up too, since closing with unread bytes would reset the
    /// connection and could take the answer with it.
    void Finish() {
        Error ignored;
        socket_.shutdown(Socket::shutdown_send, ignored);
        Discard();
    }

    void Discard() {
        socket_.async_read_some(asio::buffer(discarded_), [self = shared_from_this()](Error error, std::size_t) {
            if (!error) self->Discard();
        });
    }

    /// A client quietly resends a request whose kept-alive connection closed without a byte, so this sends a few.
    void BreakOff() {
        Error ignored;
        asio::write(socket_, asio::buffer(std::string_view("gone\r\n")), ignored);
    }

    Socket socket_;
    std::uint64_t id_;
    const Routes& routes_;
    Connections& connections_;
    const HttpLimits& limits_;
    std::unique_ptr<Connections::Slot> slot_;
    Deadline deadline_;
    Connections::Place request_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::array<char, 4096> discarded_{};
};

}  // namespace

struct HttpServer::State {
    explicit State(HttpLimits limits)
        : limits(limits), connections(ConnectionCap(limits.connections), [this] { ResumeAccepting(); }) {}
    ~State() { connections.Forget(); }

    void Accept() {
        if (connections.Full() && !connections.MakeRoom()) return connections.WaitForRoom();
        acceptor.async_accept([this](Error error, Socket socket) {
            if (error) return OnAcceptError();
            std::make_shared<HttpConnection>(std::move(socket), ++lastConnection, routes, connections, limits,
                                             deadlines)
                ->Start();
            Accept();
        });
    }

    /// Out of descriptors, most likely: the connection that has waited longest makes room, or else time may.
    void OnAcceptError() {
        if (connections.MakeRoom()) return Accept();
        After(kAcceptRetryDelay, [this] { Accept(); });
    }

    void ResumeAccepting() {
        asio::post(context, [this] { Accept(); });
    }

    void After(std::chrono::milliseconds delay, std::function<void()> job) {
        auto timer = std::make_shared<asio::steady_timer>(context, delay);
        timer->async_wait([timer, job = std::move(job)](Error) { job(); });
    }

    void WatchInput() {
        input.async_read_some(asio::buffer(discarded), [this](Error error, std::size_t) {
            if (error) return context.stop();
            WatchInput();
        });
    }

    const HttpLimits limits;
    DeadlineClock deadlines;
    std::uint64_t lastConnection = 0;
    Routes routes;
    // The connections that the context still holds go with it, and they leave their places in this first.
    Connections connections;
    asio::io_context context{1};
    asio::ip::tcp::acceptor acceptor{context};
    asio::signal_set signals{context, SIGINT, SIGTERM};
    asio::posix::stream_descriptor input{context};
    std::array<char, 64> discarded{};
};

HttpServer::HttpServer(int port, HttpLimits limits) : state_(std::make_unique<State>(limits)) {
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
    try {
        state_->acceptor = asio::ip::tcp::acceptor(state_->context, endpoint);
    } catch (const boost::system::system_error& error) {
        Fail("Cannot listen on port {}: {}", port, error.code().message());
    }
    const unsigned short ownPort = state_->acceptor.local_endpoint().port();
    state_->routes.ownOrigins = {fmt::format("http://127.0.0.1:{}", ownPort),
                                 fmt::format("http://localhost:{}", ownPort)};
}

HttpServer::~HttpServer() = default;

std::string HttpServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", state_->acceptor.local_endpoint().port());
}

void HttpServer::Serve(std::string path, WebSocketService& service) {
    state_->routes.services[std::move(path)] = &service;
}

void HttpServer::Every(int seconds, std::function<void()> job) {
    state_->After(std::chrono::seconds(seconds), [this, seconds, job] {
        Guarded(job);
        Every(seconds, job);
    });
}

void HttpServer::Post(std::function<void()> job) {
    asio::post(state_->context, [job = std::move(job)] { Guarded(job); });
}

void HttpServer::MoveDeadlinesOn(std::chrono::milliseconds by) {
    state_->deadlines.MoveOn(by);
}

void HttpServer::StopWhenInputCloses() {
    state_->input.assign(::dup(STDIN_FILENO));
    state_->WatchInput();
}

void HttpServer::Run(Handler handler) {
    state_->routes.handler = std::move(handler);
    state_->signals.async_wait([this](Error, int) { state_->context.stop(); });
    state_->Accept();
    state_->context.run();
}

}  // namespace Backend
