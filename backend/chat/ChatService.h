#pragma once

#include <deque>
#include <map>

#include "backend/http/WebSocketService.h"
#include "engine/core/SocketIoPacket.h"

namespace Backend {

/// The chat rooms, one for each region, with their recent lines. Nothing of it is stored.
class ChatService : public WebSocketService {
public:
    static constexpr int kPingSeconds = 25;

    ChatService();

    /// Call it every `kPingSeconds`: pings every peer, and drops those that left the last ping unanswered.
    void Heartbeat();

    void OnOpen(WebSocketPeer& peer, const HttpRequest& request) override;
    void OnMessage(WebSocketPeer& peer, const std::string& text) override;
    void OnClose(WebSocketPeer& peer) override { guests_.erase(&peer); }

private:
    struct Guest {
        std::string room;
        bool connected = false;
        bool owesPong = false;
    };

    void OnEvent(WebSocketPeer& peer, Guest& guest, const SocketIo::Packet& event);
    Value Join(Guest& guest, const Value& room);
    void Say(WebSocketPeer& peer, const Guest& guest, const SocketIo::Packet& event);

    std::map<WebSocketPeer*, Guest> guests_;
    std::map<std::string, std::deque<Value>> historyByRoom_;
};

}  // namespace Backend
