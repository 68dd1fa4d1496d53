/*
 * Shows one row of the mailbox, which is either a post from the server or a gift box dressed up as
 * one. IsRewardBox tells them apart and decides what the receive button does. Posts are received
 * or deleted by request, and the reply updates PlayerMessages before the owner's callback redraws
 * the list. Gift boxes go through PopupReward and are then used as items. The callback must be set
 * before a button is pressed, since it is called without a test.
 */
#include "screens/features/mail/CellMailSlot.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/cells/CellItem.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerMessages.h"
#include "screens/features/mail/GiftBox.h"
#include "screens/shop/reward/PopupReward.h"
#include "server/WebSyncManager.h"
#include "server/requests/HeroRequests.h"
#include "server/requests/MailRequests.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_COMPONENT(CellMailSlot);

void CellMailSlot::OnCreate() {
    BtnReceive->OnClick(this, [this] { IsRewardBox ? GetRewardBox(_mailData->Index, Config::ONE) : ReceivePost(); });
    BtnComplete->OnClick(this, [this] { DeletePost(); });
}

void CellMailSlot::DrawInfo(std::shared_ptr<UserPostListData> post) {
    _mailData = std::move(post);
    // Reset here so that a row drawn as a gift box earlier does not treat a real post as one.
    IsRewardBox = false;
    Draw();
}

void CellMailSlot::DrawRewardBox(int itemIdx) {
    _mailData = std::make_shared<UserPostListData>(GiftBox::AsPost(itemIdx));
    IsRewardBox = true;
    Draw();
    SettingTutorial();
}

void CellMailSlot::SettingTutorial() {
    constexpr auto kTarget = TYPE_NAVIGATOR::POPUP_MAILBOX_BUTTON_RECEIEVE;
    auto& tutorial = GameRoot::Instance().TutorialSystem();
    Button& button = *BtnReceive;
    tutorial.BindWithTutorialElement(kTarget, button.GetNode(), button.PointerClick());
    tutorial.SetArrowTracker(kTarget, [&button] { return button.ActiveInHierarchy(); });
}

void CellMailSlot::Draw() {
    const UserPostListData& post = *_mailData;
    const std::string title = Zun::GetString(post.Title);
    // The title is tried as a string key first. If that finds nothing, it is taken as finished
    // text, which is also how the ready-made title of a gift box gets through.
    TextInfo->SetText(title.empty() ? post.Title : title);
    TextPeriod->SetText(
        Format(Zun::GetString("common_mailbox_savetime"), post.DeleteDate.ToString(Config::FORMAT_DATE)));
    BtnReceive->SetActive(!post.IsReceive);
    BtnComplete->SetActive(post.IsReceive);

    for (int i = 0; i < CellRewards.Count(); ++i) {
        CellItem& cell = *CellRewards[i];
        cell.SetActive(i < std::ssize(post.RewardItem));
        // With three cells and two rewards, the third cell is hidden and skipped before the list
        // is read past its end. Rewards beyond the number of cells are not shown.
        if (i >= std::ssize(post.RewardItem)) continue;
        const ItemInfo& reward = post.RewardItem[i];
        cell.InitDraw();
        // A gift box passes no count, so only the wrapped present is drawn, not how much is in it.
        IsRewardBox ? cell.DrawInfo(reward.Type, reward.Index) : cell.DrawInfo(reward);
        // A wrapped present has no tooltip to show.
        cell.GetButton().SetHittable(!IsRewardBox);
    }
}

void CellMailSlot::ReceivePost() {
    const auto gains = std::make_shared<std::vector<ItemInfo>>();
    // The post and the gains are held by the reply itself, because the redraw may give this row
    // another post before PopupReward opens. On failure nothing changes, not even the list.
    const auto onReply = [this, post = _mailData, gains](const Reply& reply) {
        if (!reply.Succeeded()) return;
        UserData<PlayerMessages>().SetReceiveUserPost(*post);
        _onDrawInfoCallback();
        PopupReward::Open(*gains);
    };
    Server<MailRequests>().SendReceiveUserPost(_mailData->Index, gains, ReplyCallback::Waiting(this, onReply));
}

// Unlike receiving, this redraws the list after a failed reply too.
void CellMailSlot::DeletePost() {
    const auto onReply = [this, post = _mailData](const Reply& reply) {
        if (reply.Succeeded()) UserData<PlayerMessages>().SetDeleteUserPost(*post);
        _onDrawInfoCallback();
    };
    Server<MailRequests>().SendDeleteUserPost(_mailData->Index, ReplyCallback::Waiting(this, onReply));
}

void CellMailSlot::GetRewardBox(int index, int count) {
    const int level = GiftBox::OpeningLevel(index);
    // Below the opening level the player only gets a message naming that level, and the box stays
    // unopened.
    if (UserData<PlayerGrowth>().Level.Get() < level) {
        return UIHelper::Toast(Format(Zun::GetString("str_level_giftbox_message"), level));
    }
    // The contents are shown first. The item is used only when PopupReward runs the callback.
    PopupReward::Open(GiftBox::Contents(index), WhileAlive(GameRoot::Instance().Session(),
                                                           [this, index, count] { OnGetRewardSuccess(index, count); }));
}

void CellMailSlot::OnGetRewardSuccess(int index, int count) {
    const auto onReply = [this](const Reply& reply) {
        // The redraw looks up the earliest held box again, so once this one is used up the next in
        // the chain can take its place in the list.
        _onDrawInfoCallback();
        if (reply.Succeeded()) UIHelper::ToastKey("str_level_giftbox_message1");
    };
    WebSyncManager::Instance().FlushALL();
    Server<HeroRequests>().SendUseItems(index, count, ReplyCallback::Waiting(this, onReply));
}
