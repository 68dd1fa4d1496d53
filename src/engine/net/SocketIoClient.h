#pragma once

#include <chrono>

#include "engine/core/SocketIoPacket.h"
#include "engine/net/WebSocket.h"
#include "engine/reactive/Subject.h"

/// One Socket.IO connection, reporting in the frame's network phase. It never reconnects, and a listener may destroy
/// it.
class SocketIoClient : Lifetime {
public:
    /// `auth` goes with the connect packet, for the server to know who connects; null sends none.
    SocketIoClient(std::string_view address, Value auth);
    ~SocketIoClient();

    /// Events emitted before the connection is up follow whatever the `OnConnected` listeners emit.
    void Emit(std::string_view event, const Value::Array& arguments);

    Subject<> OnConnected;
    /// Once, also when it never connected.
    Subject<> OnDisconnected;
    Subject<SocketIo::Packet> OnEvent;

private:
    /// The peer keeps real time, whatever the scene's clock does.
    using Clock = std::chrono::steady_clock;

    void Poll();
    void Handle(const SocketIo::Packet& packet);
    void ReadHeartbeat(const Value& handshake);
    void BecomeConnected();
    void End();

    WebSocket socket_;
    Value auth_;
    std::vector<std::string> waiting_;
    std::chrono::milliseconds patience_;
    Clock::time_point lastHeard_ = Clock::now();
    bool connected_ = false;
};
