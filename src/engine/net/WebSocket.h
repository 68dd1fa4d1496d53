#pragma once

#include <memory>
#include <string>
#include <vector>

/// A client connection for text frames. It never blocks; its owner polls it.
class WebSocket {
public:
    /// Starts connecting to `target` on the host of `address`, an http:// or ws:// URL.
    WebSocket(std::string_view address, std::string target);
    ~WebSocket();

    /// Frames sent before the connection is up wait for it.
    void Send(std::string text);
    /// Moves what can be moved and returns the frames that have arrived.
    std::vector<std::string> Poll();
    /// It could not connect, or is connected no longer.
    bool IsClosed() const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
