/*
 * Draws the player's league and win progress, then shows exactly one of two buttons, chosen from
 * the promotion state and the fights and retries left. The free button requests an opponent and
 * opens the match popup when the reply succeeds. The paid one asks for confirmation, sends the
 * purchase and redraws the panel on the reply. The counts are read from `PlayerArena` at each draw
 * and not kept here, so `DrawInfo` has to run again after they change.
 */
#include "screens/features/arena/CellDungeonPVP.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/controls/BtnIconPrice.h"
#include "framework/controls/BtnText_1.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerArena.h"
#include "player/store/PlayerGoods.h"
#include "screens/features/arena/League.h"
#include "screens/features/arena/PopupArena.h"
#include "screens/features/arena/PopupPVPRewardInfo.h"
#include "server/requests/ArenaRequests.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(CellDungeonPVP);

using Zun::Define;
using Zun::GetString;

namespace {

constexpr int kFirstOpponent = -1;

}  // namespace

void CellDungeonPVP::OnCreate() {
    BtnRewardIcon->OnClick(this, [] { UIHelper::OpenUI<PopupPVPRewardInfo>(); });
    BtnFree->OnClickCallback = [this] { ShowArenaPopup(); };
    BtnRuby->OnClickCallback = [this] { OnClickBtnRefreshRuby(); };
    // Only the currency matters here: `DrawBtns` sets the count each time it shows this button.
    BtnRuby->SetPrice(Config::TYPE_ITEM::GOODS, Config::ToInt(Config::TYPE_GOODS::SAPPHIRE), 0);
}

void CellDungeonPVP::DrawInfo() {
    const int league = League::Own();
    League::Draw(league, *SpTierIcon, *TextTierName);
    TextTierWinCount->SetText(Format(GetString("arena_win_count"), UserData<PlayerArena>().ArenaWinCount));
    // The top league has no `league + 1` to name, so it gets a text without a next league.
    TextTierUpGuide->SetText(league == League::Top()
                                 ? GetString("arena_promotion_text_02")
                                 : Format(GetString("arena_promotion_text_01"), Define::Int("arena_promotion_count"),
                                          League::Name(league + 1)));
    DrawBtns();
}

void CellDungeonPVP::DrawBtns() {
    const PlayerArena& user = UserData<PlayerArena>();
    BtnFree->SetActive(false);
    BtnRuby->SetActive(false);
    // Enough wins for a promotion block further fights, even when some are left. With a promotion
    // count of 5, the fifth win disables the button; in the top league this case is skipped and
    // the counts below decide.
    if (League::Own() < League::Top() && user.ArenaWinCount >= Define::Int("arena_promotion_count")) {
        DrawFreeButton(GetString("arena_common_03"), false);
    } else if (user.ArenaRestBattleCount > 0) {
        DrawFreeButton(
            Format(GetString("arena_common_01"), user.ArenaRestBattleCount, Define::Int("arena_match_free_count")),
            true);
    } else if (user.ArenaRestRetryCount > 0 || Define::Int("arena_retry_count") == 0) {
        // Reached with no fights left, while retries remain. An `arena_retry_count` of 0 in the
        // table offers the purchase whatever the retries left.
        BtnRuby->SetActive(true);
        BtnRuby->SetPriceCount(Define::Count("arena_retry_value"));
    } else {
        DrawFreeButton(GetString("arena_common_08"), false);
    }
}

void CellDungeonPVP::DrawFreeButton(const std::string& text, bool isInteractable) {
    BtnFree->SetActive(true);
    BtnFree->SetInteractable(isInteractable);
    BtnFree->SetBtnText(text);
}

void CellDungeonPVP::ShowArenaPopup() {
    // After a failed match the popup would offer the last opponent, whom the server no longer holds: the whole fight
    // would be played for a result that it refuses.
    const auto onMatched = [](const Reply& reply) {
        if (reply.Succeeded()) UIHelper::OpenUI<PopupArena>();
    };
    // The popup is opened from the reply, not from the tap, because it draws its opponent out of
    // `PlayerArena` as soon as it shows.
    Server<ArenaRequests>().SendLoadPVPEnemyData(kFirstOpponent, ReplyCallback::Waiting(this, onMatched));
}

void CellDungeonPVP::OnClickBtnRefreshRuby() {
    // Holding exactly the price is enough: at a price of 100, 99 sapphires bring up the alert and
    // 100 go on to the confirmation.
    if (UserData<PlayerGoods>().Sapphire.Get() < Define::Int("arena_retry_value"))
        return UIHelper::Alert(GetString("common_notice"), GetString("str_resulttype_53"));
    UIHelper::Confirm(GetString("common_notice"), GetString("arena_common_09"), [this] { BuyRetryCount(); });
}

void CellDungeonPVP::BuyRetryCount() {
    // Redraws from `PlayerArena`, where a raised fight count brings the free button back.
    Server<ArenaRequests>().SendBuyingArenaTryCount(ReplyCallback::Waiting(this, [this] { DrawInfo(); }));
}
