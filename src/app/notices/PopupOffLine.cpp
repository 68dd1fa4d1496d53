/*
 * Shows the time away, the gold, the experience and the items that a reply reports as already
 * paid. OpenOnTimeAway listens for such replies and opens the popup when the time exceeds a limit
 * from the tables; closing it plays the gold and experience effects.
 */
#include "app/notices/PopupOffLine.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellItem.h"
#include "framework/screens/UIHelper.h"
#include "player/records/MessageRecords.h"
#include "screens/main/effects/InGameUIController.h"
#include "server/ReplyEvents.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupOffLine, "UI/Popup/PopupOffLine");

void PopupOffLine::OnCreate() {
    BtnClose->OnClick(this, [] {
        InGameUIController::Instance().ShowRewardGoldUIEffect();
        InGameUIController::Instance().ShowRewardExpUIEffect();
    });
    UIBase::OnCreate();
}

void PopupOffLine::OpenOnTimeAway(Owner owner) {
    ReplyEvents::Instance().TimeAwayPaid.Subscribe(std::move(owner), [](const Game::Model::UserOffLineData& away) {
        // The limit itself is not enough: if it were 10, a time of 10 would open nothing and 11
        // would.
        if (static_cast<float>(away.MinuateTimeData) <= Zun::Define::Float("offline_condition_time")) return;
        // The data is captured by copy, so the popup does not depend on the reply still existing.
        UIHelper::OpenUI<PopupOffLine>([away](PopupOffLine& popup) { popup.Show(away); });
    });
}

void PopupOffLine::Show(const Game::Model::UserOffLineData& data) {
    TextRewardTime->SetText(Format(Zun::GetString("common_offline_time"), data.MinuateTimeData));
    TextRewardGold->SetText(Zun::Utility::NumberUnitAdd(data.RewardGold));
    TextRewardExp->SetText(Zun::Utility::NumberUnitAdd(data.RewardExp));

    // Drops the cells of an earlier showing, which would otherwise stay ahead of the new ones.
    _cellItems.Resize(0);
    for (const Game::Model::ItemInfo& item : data.ResultDatas) {
        if (!UtilityUI::IsValidateReward(item)) continue;
        CellItem& cell = _cellItems.Add();
        cell.InitDraw();
        cell.DrawInfo(item);
    }
    // Counts the cells, not the items received, so the list is also hidden when no item passed the
    // check.
    ScrollList->SetActive(_cellItems.Count() > 0);
}
