#pragma once

#include <deque>

#include "chat/ChatMessageData.h"
#include "framework/screens/UIBase.h"

class CellChat;
class Input;
class ScrollView;

/// The chat window. It keeps the latest lines while it is closed; the player's own appear when the server sends them
/// back.
class PopupChatting : public Zun::UIBase {
public:
    /// Listens to the chat client for as long as `session` lasts.
    void Init(const Owner& session);
    void Show() override;

    /// Who sent the last line that was received.
    const std::string& LastestUserName() const { return lastestUserName_; }
    /// `callback` gets the name of each player who is blocked.
    void SetBanCallback(std::function<void(const std::string&)> callback) { _banCallback = std::move(callback); }

protected:
    void OnCreate() override;
    void OnShowBefore() override;

private:
    void OnClickSend();
    void OnChatReceived(const ChatMessageData& line);
    void OnBanned(const std::string& name);

    CellChat& GetChatObject(bool isMine);
    void ReturnChatObjects(const std::function<bool(const CellChat&)>& chosen);
    void ClearAllChat();
    void UpdateMoveLast();

    Ref<Button> BtnNotice{this, "BtnNotice"};
    Ref<Button> BtnBanList{this, "BtnBanList"};
    Ref<Input> InputChating{this, "InputChating"};
    Ref<Button> BtnSend{this, "BtnSend"};
    Ref<ScrollView> ScrollRect{this, "ScrollRect"};
    Ref<Node> ObjEmpty{this, "ObjEmpty"};
    Ref<CellChat> CellMyChat{this, "CellMyChat"};
    Ref<CellChat> CellOtherChat{this, "CellChat"};

    std::deque<CellChat*> _queueCellChatPooling;
    std::deque<CellChat*> _queueCellMyChatPooling;
    /// Oldest first.
    std::deque<CellChat*> _listActiveCellChatGlobal;
    std::string lastestUserName_;
    std::function<void(const std::string&)> _banCallback;
};
