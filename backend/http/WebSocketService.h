#pragma once

#include <string>

namespace Backend {

struct HttpRequest;

/// One open WebSocket connection. It is valid from `OnOpen` until `OnClose` returns.
class WebSocketPeer {
public:
    virtual ~WebSocketPeer() = default;

    /// Queues a text frame that the peer must get. A peer that has stopped reading is dropped.
    virtual void Send(std::string text) = 0;
    /// Queues a text frame that the peer may miss: when it falls behind, the oldest of these that it has not yet been
    /// sent make room, and the peer stays.
    virtual void Offer(std::string text) = 0;
    /// Drops the connection; `OnClose` follows later, never from inside this call.
    virtual void Close() = 0;
    /// Says that the service knows who the peer is. Until then, a peer gives way to a new connection when the
    /// connections are all taken, so that peers who never say who they are cannot keep the players out.
    virtual void Settle() = 0;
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
