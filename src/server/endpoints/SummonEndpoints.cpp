// Summoning.

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerQuests.h"
#include "player/store/PlayerShop.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/shop/summon/PopupShopSummon.h"
#include "server/ReplyCallback.h"
#include "server/WebNetworkManager.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/ShopRequests.h"

using namespace Handlers;
using Config::SHOP_SUMMON;

namespace {

// A kind of NONE means that there is nothing to show: the summon was refused, or its reply had no
// "SummonInfo". OnSummonShop tests for it.
struct Summoned {
    SHOP_SUMMON kind = SHOP_SUMMON::NONE;
    std::vector<ItemInfo> rewards;
    /// Something that the player did not have yet.
    bool hasFirst = false;
};

/// A summon's level, its ads and the level rewards taken.
struct SummonShop {
    SHOP_SUMMON type;
    int level, exp, adsCount, adsCoolTimeSeconds;
    std::vector<int> rewards;
};

SummonShop ReadSummonShop(const Reply& shop) {
    return {shop.Enum<SHOP_SUMMON>("Type"), shop.Int("Level"),      shop.Int("Exp"), shop.Int("AdsCount"),
            shop.Int("AdsCoolTimeSeconds"), shop.Ints("RewardList")};
}

void ApplySummonShop(const SummonShop& shop) {
    UserData<PlayerShop>().SetUserShopSummon(shop.type, shop.level, shop.exp, shop.adsCount, shop.adsCoolTimeSeconds,
                                             shop.rewards);
}

void OnGetUserSummonDataList(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(reply, "SummonList", ReadSummonShop, ApplySummonShop);
    callback(reply);
}

// Stores the outcome of an accepted summon and works out what to show. The server sends new
// totals, so the gains have to be found by comparing with what the player still holds.
Summoned ApplySummon(const Reply& reply) {
    PlayerGoods& goods = UserData<PlayerGoods>();
    Summoned summoned;
    const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
    if (const Reply shop = reply.Map("SummonInfo")) {
        summoned.kind = shop.Enum<SHOP_SUMMON>("Type");
        // No reward list is passed here, unlike in ApplySummonShop, because this reply is not read
        // for one.
        UserData<PlayerShop>().SetUserShopSummon(summoned.kind, shop.Int("Level"), shop.Int("Exp"),
                                                 shop.Int("AdsCount"), shop.Int("AdsCoolTimeSeconds"));
    }
    for (const auto& [type, index, total] : totals) {
        // Must run before RewardItem below. Once the new total is stored, the old count needed for
        // the comparison is gone.
        const uint64_t gain = goods.GetOnlyAddCount(type, index, total);
        // Goods are stored like the rest but not listed as rewards, so they neither appear in the
        // popup nor count for a quest.
        if (type != Config::TYPE_ITEM::GOODS && gain != 0) summoned.rewards.push_back({type, index, gain});
        // Also needs the count from before the write. Holding 0 with a new total of 2 sets the
        // flag, while holding 3 with a new total of 5 does not. One such item is enough, as later
        // ones cannot clear the flag.
        summoned.hasFirst |= goods.GetItemCount(type, index) == 0 && total != 0;
        goods.RewardItem(type, index, total);
    }
    return summoned;
}

void RedrawShop() {
    if (auto* overlay = InGameUIController::GetInGameUIController())
        overlay->DrawPageInfo(HUDBottom::TYPE_BOTTOM::SHOP);
}

/// Each sapphire summon changes the odds that the shop shows.
void RefreshSapphireShop() {
    WebNetworkManager& network = WebNetworkManager::Instance();
    // The shop is redrawn only when the new odds have arrived. Drawing it right away would show
    // the old ones.
    network.SendGetSapphireSummonData(ReplyCallback::Waiting(&network, RedrawShop));
}

/// A hero's first card may bring a timed offer.
void LookForOffers() {
    auto* popup = UIHelper::GetUI<PopupShopSummon>();
    // Reading the flag also clears it, so one first card leads to one request, even if this runs
    // again.
    if (std::exchange(popup->ContainFirstRewardCharacter, false)) Server<ShopRequests>().SendGetTimingPackageData();
}

void ShowSummoned(const Summoned& summoned, const Action& onClose) {
    // Copies only the kind, because the summoned reference may no longer be valid when the popup
    // is hidden.
    const Action onHide = [kind = summoned.kind] {
        if (kind == SHOP_SUMMON::SAPPHIRE) RefreshSapphireShop();
    };
    // A summon made from within the open popup redraws it instead of opening a second one. In this
    // branch onClose is not used.
    if (auto* open = UIHelper::GetUI<PopupShopSummon>(); open && open->IsShown()) {
        open->DrawInfo(summoned.kind, summoned.rewards);
        // Keeps a flag set by an earlier summon in the same popup, even when the latest one
        // brought nothing new.
        open->ContainFirstRewardCharacter |= summoned.hasFirst;
    } else {
        UIHelper::OpenUI<PopupShopSummon>(
            [summoned](PopupShopSummon& popup) { popup.Show(summoned.kind, summoned.rewards); }, onClose);
    }
    // Set in both cases, so the popup acts on the kind of the latest summon when it is hidden.
    GameRoot::Instance().UISystem().GetUI<PopupShopSummon>(
        [onHide](PopupShopSummon& popup) { popup.OnUIHideAnother = onHide; });
}

// Kinds not listed here, such as SOUL, give NONE, and OnSummonShop then counts nothing. A new kind
// that should count for a quest has to be added here.
Config::TYPE_QUEST QuestCounting(SHOP_SUMMON kind) {
    switch (kind) {
        case SHOP_SUMMON::CHARACTER:
        case SHOP_SUMMON::PICKUP:
        case SHOP_SUMMON::SAPPHIRE: return Config::TYPE_QUEST::CHARACTER_SUMMON;
        case SHOP_SUMMON::WEAPON:
        case SHOP_SUMMON::ARMOR:
        case SHOP_SUMMON::ACCESSORLES: return Config::TYPE_QUEST::EQUIPMENT_SUMMON;
        default: return Config::TYPE_QUEST::NONE;
    }
}

void OnSummonShop(const Reply& reply, const ReplyCallback& callback) {
    const Summoned summoned = Accepted(reply) ? ApplySummon(reply) : Summoned();
    // Covers refusals as well as accepted replies without "SummonInfo". No popup opens, and the
    // callback gets the reply at once.
    if (summoned.kind == SHOP_SUMMON::NONE) return callback(reply);

    ShowSummoned(summoned, [=] {
        callback(reply);
        LookForOffers();
    });
    // Adds the number of reward entries, not the amounts in them: two entries with gains of 1 and
    // 4 add 2.
    if (const auto task = QuestCounting(summoned.kind); task != Config::TYPE_QUEST::NONE && !summoned.rewards.empty()) {
        UserData<PlayerQuests>().AddQuestCount(task, static_cast<int>(summoned.rewards.size()), /*isSet=*/false);
    }
    // A soul summon changes what the hero in battle has, so the hero takes it up at once.
    // ApplySummon has stored the new totals by now.
    if (auto* hero = InGameController::Hero(); hero && summoned.kind == SHOP_SUMMON::SOUL) hero->ApplySoul();
    callback(reply);
}

}  // namespace

void ShopRequests::SendGetUserSummonDataList(Callback callback) {
    Post(Api::Named("GetUserSummonDataList"), {}, OnGetUserSummonDataList, callback);
}

void ShopRequests::SendSummonShop(SHOP_SUMMON type, int count, bool isAds, Callback callback) {
    Post(Api::Named("SummonShop"), {type, count, isAds}, OnSummonShop, callback);
}

void ShopRequests::SendSelectSummonShopReward(SHOP_SUMMON type, int level, int index, Callback callback) {
    Post(Api::Named("SelectSummonShopReward"), {type, level, index}, ApplyTotalsOrToast, callback);
}
