#pragma once

#include <deque>

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "player/records/MessageRecords.h"

class CellMailSlot;
class Toggle;

/// The posts that the server has sent, to receive and then delete, headed by the level gift box that the player holds.
class PopupMailBox : public Zun::UIBase {
public:
    /// MAIL lists the posts still to be received, RECEIVE those that have been.
    enum class TYPE_TAB { MAIL, RECEIVE };

    void Show() override;
    /// Fetches the posts and draws that tab. It keeps the badge current while the mailbox is closed, too.
    void GetMailBoxInfo(TYPE_TAB type, bool showLoading);
    void DrawInfo();

    // As of the last draw.
    bool IsExistRewardBox = false;
    /// The item; 0 is none.
    int CurrentRewardBoxIdx = 0;

protected:
    void OnCreate() override;

private:
    using Post = std::shared_ptr<Game::Model::UserPostListData>;

    void SetUpCell(CellMailSlot& cell);
    void OnClickMailBox(TYPE_TAB type);
    void DrawRewardBox();
    void QueuePosts(bool isReceive);
    void GetAllReceiveUserPost();
    void ReceiveNextPost();
    void EndReceiving();
    void GetAllDeleteUserPost();
    void DeleteNextPost();

    Ref<Node> TextMailNothing{this, "TextMailNothing"};
    Ref<Button> BtnGetAll{this, "BtnGetAll"};
    Ref<Button> BtnDeleteAll{this, "BtnDeleteAll"};
    RefList<Toggle> Tabs{this, "Tab"};
    Zun::CellList<CellMailSlot> _cellMailSlots{this, "CellItem", [this](CellMailSlot& cell, int) { SetUpCell(cell); }};

    TYPE_TAB _type = TYPE_TAB::MAIL;
    /// The posts that "receive all" or "delete all" has yet to send.
    std::deque<Post> _pendingUserPostListData;
    /// What the posts received so far in this run held.
    std::vector<Game::Model::ItemInfo> collected_;
};
