#include "backend/http/HttpServer.h"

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
#include <optional>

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

constexpr std::size_t kMaxQueuedFrames = 256;
constexpr unsigned kHttpVersion = 11;
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};

struct Routes {
    HttpServer::Handler handler;
    std::map<std::string, WebSocketService*> services;
};

HttpRequest ToRequest(const Message& message) {
    HttpRequest request;
    request.method = std::string(message.method_string());
    request.SetTarget(std::string(message.target()));
    for (const auto& field : message)
        request.headers[Unicode::ToLower(std::string(field.name_string()))] = std::string(field.value());
    request.body = message.body();
    return request;
}

class WebSocketConnection final : public WebSocketPeer, public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(Socket socket, WebSocketService& service) : stream_(std::move(socket)), service_(service) {
        stream_.read_message_max(HttpServer::kMaxBodySize);
    }

    void Accept(const Message& upgrade) {
        stream_.async_accept(upgrade, [self = shared_from_this(), request = ToRequest(upgrade)](Error error) {
            if (error) return;
            if (!Guarded([&] { self->service_.OnOpen(*self, request); })) self->Close();
            self->Read();
        });
    }

    void Send(std::string text) override {
        if (outbox_.size() >= kMaxQueuedFrames) return Close();
        outbox_.push_back(std::move(text));
        if (outbox_.size() == 1) Write();
    }

    void Close() override {
        Error ignored;
        stream_.next_layer().close(ignored);
    }

private:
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
        if (!Guarded([&] { service_.OnMessage(*this, text); })) Close();
        Read();
    }

    void Write() {
        stream_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](Error error, std::size_t) {
            if (error) return self->Close();
            self->outbox_.pop_front();
            if (!self->outbox_.empty()) self->Write();
        });
    }

    beast::websocket::stream<Socket, false> stream_;
    WebSocketService& service_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
};

class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Socket socket, const Routes& routes) : socket_(std::move(socket)), routes_(routes) {
        Error ignored;
        socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    }

    void Read() {
        parser_.emplace().body_limit(HttpServer::kMaxBodySize);
        // Reading the header on its own is what makes the parser check the announced length.
        http::async_read_header(socket_, buffer_, *parser_, [self = shared_from_this()](Error error, std::size_t) {
            if (error || self->parser_->is_done()) return self->OnRead(error);
            http::async_read(self->socket_, self->buffer_, *self->parser_,
                             [self](Error bodyError, std::size_t) { self->OnRead(bodyError); });
        });
    }

private:
    void OnRead(Error error) {
        if (error == http::error::body_limit) return Write({HttpResponse::kTooLarge}, false);
        if (error) return;

        const Message& message = parser_->get();
        const HttpRequest request = ToRequest(message);
        const auto service = routes_.services.find(request.path);
        if (service != routes_.services.end() && beast::websocket::is_upgrade(message))
            return std::make_shared<WebSocketConnection>(std::move(socket_), *service->second)->Accept(message);

        HttpResponse response{HttpResponse::kUnavailable};
        Guarded([&] { response = routes_.handler(request); });
        if (response.status == HttpResponse::kNoAnswer) return BreakOff();
        Write(std::move(response), message.keep_alive());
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
        http::async_write(socket_, response_, [self = shared_from_this(), keepAlive](Error error, std::size_t) {
            if (!error && keepAlive) self->Read();
        });
    }

    /// A client quietly resends a request whose kept-alive connection closed without a byte, so this sends a few.
    void BreakOff() {
        Error ignored;
        asio::write(socket_, asio::buffer(std::string_view("gone\r\n")), ignored);
    }

    Socket socket_;
    const Routes& routes_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
};

}  // namespace

struct HttpServer::State {
    void Accept() {
        acceptor.async_accept([this](Error error, Socket socket) {
            if (error) return After(kAcceptRetryDelay, [this] { Accept(); });
            std::make_shared<HttpConnection>(std::move(socket), routes)->Read();
            Accept();
        });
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

    Routes routes;
    asio::io_context context{1};
    asio::ip::tcp::acceptor acceptor{context};
    asio::signal_set signals{context, SIGINT, SIGTERM};
    asio::posix::stream_descriptor input{context};
    std::array<char, 64> discarded{};
};

HttpServer::HttpServer(int port) : state_(std::make_unique<State>()) {
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
    try {
        state_->acceptor = asio::ip::tcp::acceptor(state_->context, endpoint);
    } catch (const boost::system::system_error& error) {
        Fail("Cannot listen on port {}: {}", port, error.code().message());
    }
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
