/*
 * Speaks just enough HTTP/1.1 over a blocking socket to send a request and read an answer framed
 * by Content-Length. Request builds the text and decides on a second try, Exchange does one round
 * trip, and ReadMore is where bytes enter `unread_`, from which Receive cuts them. Errors are not
 * thrown: they surface as status 0 or as fewer bytes than asked.
 */
#include "support/HttpConnection.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "engine/core/Strings.h"

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// A missing label gives 0. The search heeds case, and atoi stops at the first character that is no
// digit: "HTTP/1.1 200 OK" after "HTTP/1.1 " gives 200.
int NumberAfter(const std::string& head, std::string_view label) {
    const std::size_t found = head.find(label);
    return found == std::string::npos ? 0 : std::atoi(head.c_str() + found + label.size());
}

}  // namespace

HttpConnection::Response HttpConnection::Request(std::string_view method, std::string_view target,
                                                 std::string_view body, std::string_view headers) {
    // The "\r\n" after the headers forms the blank line that ends the head, also when `headers` is
    // empty.
    const std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n{}\r\n{}",
                                            method, target, body.size(), headers, body);
    if (socket_ >= 0 && unread_.empty() && PeerHungUp()) Close();
    // Has to be noted before Exchange, which may close the socket and overwrite `answered_`.
    const bool reused = socket_ >= 0 && answered_;
    bool silent = false;
    const Response response = Exchange(request, silent);
    // The server closed the connection as it sat idle, just as the request went out.
    if (reused && silent) return Exchange(request, silent);
    return response;
}

bool HttpConnection::PeerHungUp() const {
    if (socket_ < 0) return true;
    pollfd watched{socket_, POLLIN, 0};
    // A timeout of 0 makes poll return at once. No event means that the connection is open and
    // quiet.
    if (::poll(&watched, 1, 0) <= 0) return false;
    char byte = 0;
    // Peeking leaves the byte in the queue for the next ReadMore. A result of 0 is the end of the
    // stream, whereas waiting data gives 1.
    return ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0 || (watched.revents & (POLLHUP | POLLERR)) != 0;
}

HttpConnection::Response HttpConnection::Exchange(const std::string& request, bool& silent) {
    Send(request);
    while (!Strings::Contains(unread_, kEndOfHead)) {
        if (ReadMore()) continue;
        // Must be worked out before Close, which resets both fields. A read that ran out of
        // patience leaves `hungUp_` false, so such a request is not sent again.
        silent = unread_.empty() && hungUp_;
        Close();
        return {};
    }

    Response response;
    response.head = Receive(unread_.find(kEndOfHead) + kEndOfHead.size());
    const std::size_t length = NumberAfter(response.head, "Content-Length: ");
    response.body = Receive(length);
    // A body cut short keeps status 0 and so counts as no answer, though the head and the partial
    // body are still returned.
    if (response.body.size() == length) response.status = NumberAfter(response.head, "HTTP/1.1 ");
    answered_ = response.status != 0;
    if (response.status == 0 || Strings::Contains(response.head, "Connection: close")) Close();
    return response;
}

void HttpConnection::Send(std::string_view bytes) {
    if (socket_ < 0) Connect();
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection closed by the peer would raise SIGPIPE and
        // end the process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return;
        if (sent > 0) bytes.remove_prefix(sent);
    }
}

std::string HttpConnection::Receive(std::size_t count) {
    while (unread_.size() < count && ReadMore()) continue;
    // substr stops at the end of the string, so a connection that ended early yields what there
    // is.
    std::string bytes = unread_.substr(0, count);
    unread_.erase(0, count);
    return bytes;
}

void HttpConnection::Close() {
    // The descriptor is replaced by -1 as it is closed, so a second Close does not close it again.
    if (socket_ >= 0) ::close(std::exchange(socket_, -1));
    answered_ = false;
    hungUp_ = false;
    unread_.clear();
}

void HttpConnection::Connect() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(patience_).count();
    // Splits the patience into seconds and the remainder: 1500 ms becomes 1 s and 500,000 µs.
    const timeval patience{static_cast<time_t>(micros / 1'000'000), static_cast<suseconds_t>(micros % 1'000'000)};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port_)), {htonl(INADDR_LOOPBACK)}};
    // A refused connection shows as a request without an answer.
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) Close();
}

bool HttpConnection::ReadMore() {
    std::array<char, 16 << 10> buffer;
    const ssize_t received = ::recv(socket_, buffer.data(), buffer.size(), 0);
    if (received > 0) unread_.append(buffer.data(), received);
    // A peer that closed with data unread, or before it read the request, resets rather than ends the stream.
    hungUp_ = received == 0 || (received < 0 && errno == ECONNRESET);
    // An interrupted call returns true without new bytes, so callers loop on their own condition.
    return received > 0 || (received < 0 && errno == EINTR);
}
