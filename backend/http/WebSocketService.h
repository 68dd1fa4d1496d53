#pragma once

#include <string>

namespace Backend {

struct HttpRequest;

/// One open WebSocket connection. It is valid from `OnOpen` until `OnClose` returns.
class WebSocketPeer {
public:
    virtual ~WebSocketPeer() = default;

    /// Queues a text frame. A peer that has stopped reading is dropped.
    virtual void Send(std::string text) = 0;
    /// Drops the connection; `OnClose` follows later, never from inside this call.
    virtual void Close() = 0;
};

/// Speaks a protocol over the WebSocket connections made to one path (see `HttpServer::Serve`).
/// An exception from a handler is logged and drops that connection.
class WebSocketService {
public:
    virtual ~WebSocketService() = default;

    virtual void OnOpen(WebSocketPeer& peer, const HttpRequest& request) = 0;
    virtual void OnMessage(WebSocketPeer& peer, const std::string& text) = 0;
    virtual void OnClose(WebSocketPeer& peer) = 0;
};

}  // namespace Backend
