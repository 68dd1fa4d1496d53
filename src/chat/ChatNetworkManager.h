#pragma once

#include "chat/ChatMessageData.h"
#include "framework/Singleton.h"

class SocketIoClient;
class Value;

/// The client of the chat server. It connects only when asked to, and shows nothing itself.
class ChatNetworkManager : public Zun::Singleton<ChatNetworkManager> {
public:
    using OnChatMessageDelegate = Subject<ChatMessageData>;

    ChatNetworkManager();
    ~ChatNetworkManager() override;

    void Initalize() const;
    /// Connects, unless there is a connection or one is being made.
    void CheckConnection();
    void Disconnect();
    bool IsConnected() const { return connected_; }

    // Without a connection these do nothing.
    void SendJoinChatRoom();
    void SendLeaveChatRoom();
    void SendChatMessage(const ChatMessageData& line);

    std::string Address;
    std::string Room = "COMMON-01";

    /// Every line from the server, history included.
    OnChatMessageDelegate OnCallbackChatFilteredMessager;
    /// The lines that passed the filter.
    OnChatMessageDelegate OnCallBackChatMessager;
    Subject<> OnCallbackSend;
    /// After each event from the server, and after a disconnection.
    Subject<> OnCallbackRecv;
    /// Just before a new connection is made.
    Subject<> OnCallbackReConnect;
    Action OnInitalize;

private:
    void Connection();
    /// Who the player is, as the game's requests say it; the server lets only a signed-in player chat.
    static Value Credentials();
    void Emit(std::string_view event, const std::vector<Value>& arguments);
    void OnConnected();
    void OnDisconnected();
    void OnEvent(const std::string& name, const Value& payload);
    void OnJointChatRoom(const Value& data);
    void OnChatMessage(const Value& data);
    void OnLeaveChatRoom(const Value& result);

    std::unique_ptr<SocketIoClient> Manager;
    bool connected_ = false;
    /// The room has been left, and the connection only waits for the server to say so.
    bool leaving_ = false;
};
