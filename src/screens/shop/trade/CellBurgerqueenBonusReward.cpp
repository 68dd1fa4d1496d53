/*
 * Draws one bonus of a trade board and claims it on a tap. Drawing compares the row's condition
 * with the board's count and its list of claimed bonuses, and the tap obeys what was last drawn. A
 * claim runs in steps: send it, reload the event, show the gains, then call `clickCallback`.
 */
#include "screens/shop/trade/CellBurgerqueenBonusReward.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/cells/CellItem.h"
#include "player/store/PlayerShop.h"
#include "screens/shop/reward/PopupReward.h"
#include "server/requests/EventRequests.h"

REGISTER_COMPONENT(CellBurgerqueenBonusReward);

using Config::TYPE_BURGERQUEEN;

void CellBurgerqueenBonusReward::OnCreate() {
    Item->GetButton().OnClick(this, [this] {
        if (RewardAble) Claim();
    });
}

void CellBurgerqueenBonusReward::DrawInfo(const Zun::Event_Burgerqueen_RewardData& row) {
    InfoBurgerqueenRewardData = row;
    const auto board = UserData<PlayerShop>().GetBurgerQueenData(TYPE_BURGERQUEEN{row.type});
    const bool claimed =
        std::find(board->BonusList.begin(), board->BonusList.end(), row.condition) != board->BonusList.end();
    // Relies on `BonusCount` being up to date, so the board's owner must set it before drawing
    // this cell.
    RewardAble = !claimed && board->BonusCount >= row.condition;

    Item->InitDraw();
    Item->DrawInfo(Config::TYPE_ITEM{row.goods_type}, row.goods_idx, row.goods_cnt);
    Item->ShowSelect(RewardAble);
    Item->ShowDisabled(claimed);
    Item->ShowCheck(claimed);
    TextCount->SetText(std::to_string(row.condition));
}

void CellBurgerqueenBonusReward::Claim() {
    // Shared, since the list must outlive this call and last through both requests.
    const auto gains = std::make_shared<std::vector<ItemInfo>>();
    const auto showGains = [this, gains] {
        // With nothing to show no popup opens, so the callback is run directly.
        gains->empty() ? clickCallback() : PopupReward::Open(*gains, clickCallback);
    };
    const auto reload = [this, showGains] {
        Server<EventRequests>().SendGetBurgerQueenEventInfo(ReplyCallback::Waiting(this, showGains));
    };
    Server<EventRequests>().SendBonusRewardBurgerQueenEvent(TYPE_BURGERQUEEN{InfoBurgerqueenRewardData.type},
                                                            InfoBurgerqueenRewardData.condition, gains,
                                                            ReplyCallback::Waiting(this, reload));
}
