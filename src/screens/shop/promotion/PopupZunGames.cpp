/*
 * Lists the promoted games from their table and marks those whose reward is still open. Showing
 * the popup asks the server for the claimed rewards and then draws; a tap opens the link, claims
 * if needed and draws again.
 */
#include "screens/shop/promotion/PopupZunGames.h"

#include "platform/LinkOpener.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerShop.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/shop/promotion/CellZunGame.h"
#include "server/requests/ShopRequests.h"

REGISTER_SCREEN(PopupZunGames, "UI/Popup/PopupZunGames");

namespace {

constexpr auto kBadge = RedDotSystem::TYPE_NOTI::INSIDEMARKETING_OK_REWARD;

bool IsRewarded(const Zun::InsideMarketingData& row) {
    const std::vector<int>& rewarded = UserData<PlayerShop>().UserInsideMarketing.RewardList;
    // RewardList holds the `order` of rows, not their positions in the table.
    return std::find(rewarded.begin(), rewarded.end(), row.order) != rewarded.end();
}

}  // namespace

void PopupZunGames::GetInfo() {
    Server<ShopRequests>().SendGetInsideMarketingInfo({this, [this] { DrawInfo(); }});
}

void PopupZunGames::DrawInfo() {
    int position = 0;
    cellItems.Draw(Zun::GetTable<Zun::InsideMarketing>().DataList(), [&](CellZunGame& cell, const auto& row) {
        cell.DrawInfo(row, IsRewarded(row));
        // The position has to match the Id under which SetUpCell made the cell's badge.
        RedDotSystem::Instance().SetActive(!cell.IsReceived, kBadge, position++);
    });
}

void PopupZunGames::SetUpCell(CellZunGame& cell, int position) {
    cell.SetCallback([this](CellZunGame& tapped, const auto& row) { OnClickCell(tapped, row); });
    RedDotSystem::Instance().Create({.Type = kBadge, .Id = position, .Parent = &cell.GetNode()});
}

void PopupZunGames::OnClickCell(const CellZunGame& cell, const Zun::InsideMarketingData& row) {
    LinkOpener::Current().Open(row.link);
    // The link opens on every tap, but a reward already received is not claimed again.
    if (cell.IsReceived) return;

    // `row` is copied because it refers to the cell's own data, which DrawInfo overwrites.
    const auto onReply = [this, row](const Reply& reply) {
        DrawInfo();
        if (!reply.Succeeded()) return;
        InGameUIController::Instance().ShowRewardUIEffect({}, static_cast<Config::TYPE_ITEM>(row.type), row.idx,
                                                          row.cnt);
    };
    Server<ShopRequests>().SendRewardInsideMarketing(row.order, ReplyCallback::Waiting(this, onReply));
}
