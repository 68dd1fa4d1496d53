#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A blocking, kept-alive connection to a loopback port. It adds nothing to what it is given, so it can send anything.
class HttpConnection {
public:
    struct Response {
        /// 0 when the connection ended without an answer.
        int status = 0;
        std::string head;
        std::string body;
    };

    /// A read that waits longer than `patience` for a byte ends the connection as if the server had.
    explicit HttpConnection(int port, std::chrono::milliseconds patience = std::chrono::seconds(30))
        : port_(port), patience_(patience) {}
    ~HttpConnection() { Close(); }
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// Connects when need be. Each line of `headers` ends in "\r\n". A kept-alive connection that the server has
    /// closed, for its idle deadline, is opened again, and a request that it ends without a byte of answer is sent
    /// once more on a new one, as a browser does; the server reads no request on a connection that it closes idle.
    Response Request(std::string_view method, std::string_view target, std::string_view body = "",
                     std::string_view headers = "");

    /// Whether the server has closed the connection, without waiting for it to: what it sent before closing has come
    /// by the time it answers another connection.
    bool PeerHungUp() const;

    /// Raw bytes, for protocols that follow an upgrade. `Receive` gives fewer than asked when the connection ends.
    void Send(std::string_view bytes);
    std::string Receive(std::size_t count);
    void Close();

private:
    /// `silent` tells whether the server closed the connection without a byte of answer.
    Response Exchange(const std::string& request, bool& silent);
    void Connect();
    bool ReadMore();

    int port_;
    std::chrono::milliseconds patience_;
    int socket_ = -1;
    /// Whether an answer has come on the open connection, which the server may then close while it is idle.
    bool answered_ = false;
    /// Whether the last read found the connection closed by the server, rather than waiting out its patience.
    bool hungUp_ = false;
    std::string unread_;
};
