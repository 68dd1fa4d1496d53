/*
 * Lists the player's posts on two tabs, not yet received and received, with the gift box on top of
 * the first. Opening a tab asks the server for the posts, while DrawInfo draws from
 * PlayerMessages, so what is on screen follows the local records. Receiving or deleting everything
 * copies the matching posts into one queue and works through it, one request per reply.
 */
#include "screens/features/mail/PopupMailBox.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/SoundPlayer.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerMessages.h"
#include "screens/features/mail/CellMailSlot.h"
#include "screens/features/mail/GiftBox.h"
#include "screens/main/effects/InGameUIController.h"
#include "server/requests/MailRequests.h"

REGISTER_SCREEN(PopupMailBox, "UI/Popup/PopupMailBox");

namespace {

constexpr auto kBadge = RedDotSystem::TYPE_NOTI::MAILBOX_OK_REWARD;

}  // namespace

void PopupMailBox::OnCreate() {
    UIBase::OnCreate();
    for (const TYPE_TAB tab : {TYPE_TAB::MAIL, TYPE_TAB::RECEIVE}) {
        Tabs[Config::ToInt(tab)]->PointerClick().Subscribe(this, [this, tab] { OnClickMailBox(tab); });
    }
    BtnGetAll->OnClick(this, [this] { GetAllReceiveUserPost(); });
    BtnDeleteAll->OnClick(this, [this] { GetAllDeleteUserPost(); });
    RedDotSystem::Instance().Create({.Type = kBadge, .Parent = &Tabs[Config::ToInt(TYPE_TAB::MAIL)]->GetNode()});
}

void PopupMailBox::SetUpCell(CellMailSlot& cell) {
    cell.SetDrawInfoCallback([this] { DrawInfo(); });
}

void PopupMailBox::Show() {
    OnClickMailBox(TYPE_TAB::MAIL);
}

void PopupMailBox::OnClickMailBox(TYPE_TAB type) {
    GetMailBoxInfo(type, /*showLoading=*/true);
    // Draws the posts already held without waiting. The reply to the request draws once more with
    // the fetched ones.
    DrawInfo();
}

void PopupMailBox::GetMailBoxInfo(TYPE_TAB type, bool showLoading) {
    _type = type;
    Tabs[Config::ToInt(type)]->SetIsOn(true);
    const auto draw = [this] { DrawInfo(); };
    Server<MailRequests>().SendGetUserPostList(showLoading ? ReplyCallback::Waiting(this, draw)
                                                           : ReplyCallback(this, draw));
}

void PopupMailBox::DrawInfo() {
    const bool showsReceived = _type == TYPE_TAB::RECEIVE;
    _cellMailSlots.Resize(0);
    // Comes before the posts so that the gift box leads the list, before the count that decides on
    // the empty notice, and before the badge, which reads IsExistRewardBox.
    DrawRewardBox();
    for (const Post& post : UserData<PlayerMessages>().UserPost) {
        if (post->IsReceive == showsReceived) _cellMailSlots.Add().DrawInfo(post);
    }
    TextMailNothing->SetActive(_cellMailSlots.Count() == 0);

    const bool hasUnreceived = UserData<PlayerMessages>().GetMailUserPostCount(/*isReceive=*/false) > 0;
    BtnGetAll->SetActive(!showsReceived);
    // A gift box does not enable this button, since the queue behind it holds only posts. The
    // badge below does count the box.
    BtnGetAll->SetInteractable(hasUnreceived);
    BtnDeleteAll->SetActive(showsReceived);
    BtnDeleteAll->SetInteractable(UserData<PlayerMessages>().GetMailUserPostCount(/*isReceive=*/true) > 0);
    // Worked out from both sources on either tab, so looking at received posts does not switch the
    // badge off while something is still waiting.
    RedDotSystem::Instance().SetActive(hasUnreceived || IsExistRewardBox, kBadge, 0);
}

void PopupMailBox::DrawRewardBox() {
    CurrentRewardBoxIdx = GiftBox::FirstHeld();
    IsExistRewardBox = CurrentRewardBoxIdx != 0;
    if (!IsExistRewardBox) return;
    // Sorts the player's own stored list by post number, not a copy, and does so only while a gift
    // box is held. The rows that DrawInfo adds next follow this order.
    std::ranges::sort(UserData<PlayerMessages>().UserPost, {}, &UserPostListData::Index);
    if (_type == TYPE_TAB::MAIL) _cellMailSlots.Add().DrawRewardBox(CurrentRewardBoxIdx);
}

void PopupMailBox::QueuePosts(bool isReceive) {
    // Receiving and deleting share this queue, so starting one drops what the other had left.
    _pendingUserPostListData.clear();
    for (const Post& post : UserData<PlayerMessages>().UserPost) {
        if (post->IsReceive == isReceive) _pendingUserPostListData.push_back(post);
    }
}

void PopupMailBox::GetAllReceiveUserPost() {
    QueuePosts(/*isReceive=*/false);
    ReceiveNextPost();
}

// Takes one post at a time and goes on after a failed reply, which just leaves that post
// unreceived. The rewards gather in collected_ and are shown together at the end.
void PopupMailBox::ReceiveNextPost() {
    if (_pendingUserPostListData.empty()) return EndReceiving();
    const Post post = _pendingUserPostListData.front();
    _pendingUserPostListData.pop_front();
    const auto onReply = [this, post](const Reply& reply) {
        if (reply.Succeeded()) {
            UserData<PlayerMessages>().SetReceiveUserPost(*post);
            collected_.insert(collected_.end(), post->RewardItem.begin(), post->RewardItem.end());
        }
        DrawInfo();
        ReceiveNextPost();
    };
    // No list for the gains is passed, because the rewards are taken from the post itself. The
    // last callback ends the run without trying the remaining posts, yet still shows what was
    // collected so far.
    Server<MailRequests>().SendReceiveUserPost(post->Index, nullptr,
                                               ReplyCallback::Waiting(this, onReply, [this] { EndReceiving(); }));
}

void PopupMailBox::EndReceiving() {
    if (!collected_.empty()) Zun::PlaySound("effect_reward");
    // The exchange empties collected_ before the first effect, so the next run starts from
    // nothing. If no post was received, neither sound nor effect plays.
    for (const ItemInfo& reward : std::exchange(collected_, {})) {
        InGameUIController::Instance().ShowRewardUIEffect({}, reward.Type, reward.Index, reward.Count);
    }
}

void PopupMailBox::GetAllDeleteUserPost() {
    QueuePosts(/*isReceive=*/true);
    DeleteNextPost();
}

// Works like ReceiveNextPost, but has nothing to show at the end, so an empty queue simply stops
// it. A post whose deletion fails stays in the list, and the next one is tried.
void PopupMailBox::DeleteNextPost() {
    if (_pendingUserPostListData.empty()) return;
    const Post post = _pendingUserPostListData.front();
    _pendingUserPostListData.pop_front();
    const auto onReply = [this, post](const Reply& reply) {
        if (reply.Succeeded()) UserData<PlayerMessages>().SetDeleteUserPost(*post);
        DrawInfo();
        DeleteNextPost();
    };
    Server<MailRequests>().SendDeleteUserPost(post->Index, ReplyCallback::Waiting(this, onReply));
}
