#pragma once

#include <chrono>
#include <cstdint>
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
    /// Queues a text frame that the peer must get ahead of those that wait to be sent, behind only the one on its way
    /// (and those sent first before it), so that a heartbeat never waits behind lines. Returns what `FramesSent` will
    /// be once it has gone out.
    virtual std::uint64_t SendFirst(std::string text) = 0;
    /// How many frames have gone out to the peer's network buffers. Once those are full it grows only as the peer
    /// reads, so a peer that reads nothing at all stops it.
    virtual std::uint64_t FramesSent() const = 0;
    /// Drops the connection; `OnClose` follows later, never from inside this call.
    virtual void Close() = 0;
    /// Queues a last frame, and drops the connection once it has been sent; nothing that the peer sends meanwhile
    /// reaches the service.
    virtual void SendAndClose(std::string text) = 0;
    /// Says that the service knows who the peer is, and when its player was last seen; call it again each time the
    /// player shows up. When the WebSocket connections are all taken, a new one takes the place of the peer that has
    /// gone longest without being settled, or else of the settled one whose player was seen longest ago, so that
    /// neither peers who never say who they are nor players who only hold a connection can keep the others out.
    virtual void Settle(std::chrono::steady_clock::time_point seen) = 0;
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
