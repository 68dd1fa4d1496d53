/*
 * Holds one socket to the chat server and turns what it hears into subjects for the screens.
 * CheckConnection opens the socket, OnConnected joins the room, and the reply's history takes the
 * same path as live lines. Leaving has two steps: SendLeaveChatRoom sets leaving_, and the
 * server's answer closes the socket. Disconnect resets the socket and both flags together.
 */
#include "chat/ChatNetworkManager.h"

#include "engine/net/SocketIoClient.h"
#include "framework/LoginManager.h"
#include "framework/api/SignInKey.h"
#include "framework/config/ChatProtocol.h"
#include "platform/Settings.h"

ChatNetworkManager::ChatNetworkManager() : Address(Settings::Current().ChatUrl()) {}

ChatNetworkManager::~ChatNetworkManager() = default;

void ChatNetworkManager::Initalize() const {
    if (OnInitalize) OnInitalize();
}

void ChatNetworkManager::CheckConnection() {
    // A connection that is being left does not count: it is replaced at once, without waiting for
    // the server's answer.
    if (Manager && !leaving_) return;
    OnCallbackReConnect.Emit();
    Connection();
}

void ChatNetworkManager::Disconnect() {
    Manager.reset();
    connected_ = leaving_ = false;
}

void ChatNetworkManager::SendJoinChatRoom() {
    Emit(ChatProtocol::kJoin, {Room});
}

void ChatNetworkManager::SendLeaveChatRoom() {
    // Before the connection stands there is no room to leave and no answer to wait for, so the
    // attempt is simply dropped.
    if (!connected_) return Disconnect();
    leaving_ = true;
    Emit(ChatProtocol::kLeave, {Room});
}

void ChatNetworkManager::SendChatMessage(const ChatMessageData& line) {
    // The fields travel by position, without names, so their order is part of the protocol.
    Emit(ChatProtocol::kMessage, {Room, line.useridx, line.name, line.rank, line.message});
}

void ChatNetworkManager::Connection() {
    // Clears the flags too, so a leave still pending on the old socket does not carry over to the
    // new one.
    Disconnect();
    Manager = std::make_unique<SocketIoClient>(Address, Credentials());
    Manager->OnConnected.Subscribe(this, [this] { OnConnected(); });
    Manager->OnDisconnected.Subscribe(this, [this] { OnDisconnected(); });
    Manager->OnEvent.Subscribe(
        this, [this](const SocketIo::Packet& event) { OnEvent(event.EventName(), event.Argument(0)); });
}

Value ChatNetworkManager::Credentials() {
    const LoginManager& login = LoginManager::Instance();
    return {{"UserIDX", login.UserIDX}, {"Token", login.UserToken}, {Api::kSignInKey, login.UserKey}};
}

void ChatNetworkManager::Emit(std::string_view event, const std::vector<Value>& arguments) {
    // Without a client OnCallbackSend stays silent as well, so subscribers do not take the line
    // for sent.
    if (!Manager) return;
    Manager->Emit(event, arguments);
    OnCallbackSend.Emit();
}

void ChatNetworkManager::OnConnected() {
    connected_ = true;
    SendJoinChatRoom();
}

void ChatNetworkManager::OnDisconnected() {
    Disconnect();
    OnCallbackRecv.Emit();
}

void ChatNetworkManager::OnEvent(const std::string& name, const Value& payload) {
    if (name == ChatProtocol::kJoin) {
        OnJointChatRoom(payload);
    } else if (name == ChatProtocol::kMessage) {
        OnChatMessage(payload);
    } else if (name == ChatProtocol::kLeave) {
        OnLeaveChatRoom(payload);
    } else {
        // Other events end here and do not raise OnCallbackRecv.
        return;
    }
    OnCallbackRecv.Emit();
}

void ChatNetworkManager::OnJointChatRoom(const Value& data) {
    const Value* messages = data.Find("messages");
    if (data.Get("reslut", false) != true || !messages || !messages->IsArray()) return;
    for (const Value& line : messages->Items()) OnChatMessage(line);
}

void ChatNetworkManager::OnChatMessage(const Value& data) {
    // A malformed line is skipped by itself; the rest of a history still comes through.
    if (const auto line = ChatMessageData::Read(data)) OnCallbackChatFilteredMessager.Emit(*line);
}

void ChatNetworkManager::OnLeaveChatRoom(const Value& result) {
    // Cleared whatever the answer. If the server refuses, the connection stays, and
    // CheckConnection counts it as a live one again.
    leaving_ = false;
    if (result == true) Disconnect();
}
