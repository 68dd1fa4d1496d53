#include "engine/net/WebSocket.h"

// Beast uses <utility> without including it.
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "engine/core/Log.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;

constexpr size_t kLargestFrame = 1 << 20;
/// Keeps a peer that floods from holding up the frame.
constexpr int kMostStepsPerPoll = 256;

}  // namespace

struct WebSocket::Connection {
    void Resolve() {
        const size_t colon = authority.rfind(':');
        const std::string port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
        resolver.async_resolve(authority.substr(0, colon), port, [this](Error error, const auto& endpoints) {
            if (Survives(error)) Connect(endpoints);
        });
    }

    void Connect(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(stream.next_layer(), endpoints, [this](Error error, const Tcp::endpoint&) {
            if (Survives(error)) Handshake();
        });
    }

    void Handshake() {
        stream.read_message_max(kLargestFrame);
        stream.async_handshake(authority, target, [this](Error error) {
            if (!Survives(error)) return;
            open = true;
            Read();
            Write();
        });
    }

    void Read() {
        stream.async_read(buffer, [this](Error error, size_t) {
            if (!Survives(error)) return;
            if (stream.got_text()) inbox.push_back(beast::buffers_to_string(buffer.data()));
            buffer.clear();
            Read();
        });
    }

    void Write() {
        if (outbox.empty()) return;
        stream.async_write(asio::buffer(outbox.front()), [this](Error error, size_t) {
            if (!Survives(error)) return;
            outbox.pop_front();
            Write();
        });
    }

    bool Survives(Error error) {
        if (error) closed = true;
        return !closed;
    }

    void Run() {
        for (int steps = 0; steps < kMostStepsPerPoll && context.poll_one() > 0;) ++steps;
    }

    std::string authority;
    std::string target;
    std::deque<std::string> outbox;
    std::vector<std::string> inbox;
    beast::flat_buffer buffer;
    asio::io_context context{1};
    Tcp::resolver resolver{context};
    beast::websocket::stream<Tcp::socket, false> stream{context};
    bool open = false;
    bool closed = false;
};

WebSocket::WebSocket(std::string_view address, std::string target) : connection_(std::make_unique<Connection>()) {
    if (!address.starts_with("http://") && !address.starts_with("ws://")) {
        Log::Warning("Can't open a WebSocket to \"{}\": the address must begin with http:// or ws://", address);
        connection_->closed = true;
        return;
    }
    address.remove_prefix(address.find("//") + 2);
    connection_->authority = address.substr(0, address.find('/'));
    connection_->target = std::move(target);
    connection_->Resolve();
}

WebSocket::~WebSocket() = default;

void WebSocket::Send(std::string text) {
    if (IsClosed()) return;
    connection_->outbox.push_back(std::move(text));
    if (connection_->open && connection_->outbox.size() == 1) connection_->Write();
}

std::vector<std::string> WebSocket::Poll() {
    connection_->Run();
    return std::exchange(connection_->inbox, {});
}

bool WebSocket::IsClosed() const {
    return connection_->closed;
}
