/*
 * Lists the levels of one summon kind that carry a reward and opens the choice for the one tapped.
 * DrawInfo rebuilds the cells from the level table and the shared record. When the choice popup is
 * done, Reload asks the server for the summon data and redraws on its reply.
 */
#include "screens/shop/summon/PopupSummonLvReward.h"

#include "framework/screens/UIHelper.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/shop/summon/CellSummonLvReward.h"
#include "screens/shop/summon/PopupSummonLvRewardSelect.h"
#include "screens/shop/summon/SummonRules.h"
#include "server/requests/ShopRequests.h"

REGISTER_SCREEN(PopupSummonLvReward, "UI/Popup/PopupSummonLvReward");

void PopupSummonLvReward::Show(std::shared_ptr<UserShopSummonData> record) {
    _userShopSummon = std::move(record);
    DrawInfo();
}

void PopupSummonLvReward::DrawInfo() {
    const UserShopSummonData& record = *_userShopSummon;
    _cellSummonLvRewardList.Resize(0);
    for (const Zun::SummonLevelData& row : Zun::GetTable<Zun::SummonLevel>().DataList()) {
        // The table mixes all kinds, and a reward type of 0 marks a level without a reward.
        if (row.type != Config::ToInt(record.TypeSummon) || row.level_reward_type == 0) continue;
        CellSummonLvReward& cell = _cellSummonLvRewardList.Add();
        cell.DrawInfo(row, row.level <= record.Level, SummonRules::IsRewardTaken(record, row.level));
        cell.SetCallback([this](const Zun::SummonLevelData& tapped) { OnClickReward(tapped); });
    }
}

void PopupSummonLvReward::OnClickReward(const Zun::SummonLevelData& row) {
    // The row is captured by value, as the reference points into a cell that a redraw may reuse.
    UIHelper::OpenUI<PopupSummonLvRewardSelect>([row](auto& popup) { popup.Show(row); },
                                                WhileAlive(GameRoot::Instance().Session(), [this] { Reload(); }));
}

void PopupSummonLvReward::Reload() {
    Server<ShopRequests>().SendGetUserSummonDataList(ReplyCallback::Waiting(this, [this] {
        DrawInfo();
        InGameUIController::Instance().DrawPageInfo(HUDBottom::TYPE_BOTTOM::SHOP);
    }));
}
