#include "engine/net/SocketIoClient.h"

#include "engine/scene/Scene.h"

using SocketIo::Kind;
using SocketIo::Packet;

namespace {

constexpr std::chrono::seconds kConnectPatience{20};

}  // namespace

SocketIoClient::SocketIoClient(std::string_view address, Value auth)
    : socket_(address, fmt::format("{}?EIO=4&transport=websocket", SocketIo::kPath)),
      auth_(std::move(auth)),
      patience_(kConnectPatience) {
    Scene::Current().On(Phase::Network).Subscribe(Owner(*this), [this] { Poll(); });
}

SocketIoClient::~SocketIoClient() {
    if (!connected_) return;
    socket_.Send(Packet{Kind::Disconnect}.Encode());
    socket_.Poll();
}

void SocketIoClient::Emit(std::string_view event, const Value::Array& arguments) {
    std::string frame = Packet::Event(event, arguments).Encode();
    connected_ ? socket_.Send(std::move(frame)) : waiting_.push_back(std::move(frame));
}

void SocketIoClient::Poll() {
    const Owner self(*this);
    for (const std::string& frame : socket_.Poll()) {
        lastHeard_ = Clock::now();
        if (const auto packet = Packet::Decode(frame)) Handle(*packet);
        if (!self.IsAlive()) return;
    }
    if (socket_.IsClosed() || Clock::now() - lastHeard_ > patience_) End();
}

void SocketIoClient::Handle(const Packet& packet) {
    switch (packet.kind) {
        case Kind::Open: ReadHeartbeat(packet.data); return socket_.Send(Packet{Kind::Connect, auth_}.Encode());
        case Kind::Ping: return socket_.Send(Packet{Kind::Pong}.Encode());
        case Kind::Pong: return;
        case Kind::Connect: return BecomeConnected();
        case Kind::Event: return OnEvent.Emit(packet);
        case Kind::Close:
        case Kind::Disconnect:
        case Kind::ConnectError: return End();
    }
}

void SocketIoClient::ReadHeartbeat(const Value& handshake) {
    try {
        patience_ =
            std::chrono::milliseconds(int64_t{handshake["pingInterval"].AsInt()} + handshake["pingTimeout"].AsInt());
    } catch (const std::runtime_error& error) {
        Log::Warning("The chat server's handshake names no heartbeat: {}", error.what());
    }
}

void SocketIoClient::BecomeConnected() {
    if (std::exchange(connected_, true)) return;
    const Owner self(*this);
    OnConnected.Emit();
    if (!self.IsAlive()) return;
    for (std::string& frame : std::exchange(waiting_, {})) socket_.Send(std::move(frame));
}

void SocketIoClient::End() {
    connected_ = false;
    Renew();
    OnDisconnected.Emit();
}
