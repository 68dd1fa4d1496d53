// Keeps the shop in step with purchases and with the summon events.

#include "engine/reactive/Timer.h"
#include "framework/popups/LoadingHold.h"
#include "framework/screens/UIHelper.h"
#include "player/events/ZunEventSystem.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerShop.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/shop/summon/PopupShopSummon.h"
#include "server/requests/EventRequests.h"
#include "server/requests/RewardRequests.h"
#include "server/requests/ShopRequests.h"
#include "tables/rows/ShopTables.h"

using Config::TYPE_EVENT;
using Config::TYPE_ITEM;

namespace {

constexpr double kLevelUpListDelay = 0.5;

/// Ends when the request has been answered or given up. The sender is called on the part that declares it, which is
/// the object that its pointer expects.
template <class Part>
Routine Request(void (Part::*send)(const ReplyCallback&)) {
    // The flag lives in this routine's frame, and so does the lifetime the reply is bound to. If
    // the routine is dropped while it waits, a late reply finds the lifetime over and does not
    // write to a flag that is gone.
    Lifetime waiting;
    bool isOver = false;
    (Server<Part>().*send)(ReplyCallback::Finally(waiting, [&isOver] { isOver = true; }));
    while (!isOver) co_await Wait::NextFrame();
}

// Both parameters are taken by value because the routine runs on over many frames, long after the
// caller's product may have gone.
Routine RefreshAfterPurchase(Zun::ShopData product, Action callbackFinish) {
    // The rewards are read through first, so each list is requested once at most, however many
    // rewards of its kind the product holds.
    bool hasBuff = false;
    bool hasLevelUpPackage = false;
    for (const ItemInfo& reward : GorvaneHelpers::ShopHelper::ToRewards(product)) {
        hasBuff |= reward.Type == TYPE_ITEM::BUFF;
        hasLevelUpPackage |= GorvaneHelpers::ShopHelper::IsLevelUpPackage(reward);
    }

    if (hasBuff) {
        // The cover lasts until the end of this block, so it also spans the HUD's refresh and is
        // lifted before the next step begins.
        const LoadingHold cover = LoadingHold::Cover();
        co_await Request(&RewardRequests::SendGetUserBuffList);
        if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->SyncBuffDatas();
    }
    if (hasLevelUpPackage) {
        const LoadingHold cover = LoadingHold::Cover();
        co_await Wait::Seconds(kLevelUpListDelay);
        co_await Request(&ShopRequests::SendGetLevelUPPackageList);
    }
    if (product.price_type == Config::ToInt(TYPE_ITEM::GOODS)) {
        InGameUIController::Instance().DrawPageInfo(HUDBottom::TYPE_BOTTOM::SHOP);
        // The redraw gets a frame to itself, so the callback runs no earlier than the frame after
        // it.
        co_await Wait::NextFrame();
    }
    if (callbackFinish) callbackFinish();
}

bool IsShopOpen() {
    if (auto* menu = UIHelper::GetUI<HUDBottom>()) return menu->ActiveHUDBottomPage(HUDBottom::TYPE_BOTTOM::SHOP);
    return false;
}

}  // namespace

void InGameUIController::GetPackageInfoFromShopData(const Zun::ShopData& shopInfo, Action callbackFinish) {
    // Bound to the session: if that ends midway, the rest of the refresh and the callback do not
    // run.
    Routine::Start(GameRoot::Instance().Session(), RefreshAfterPurchase(shopInfo, std::move(callbackFinish)));
}

void InGameUIController::SettingEvent() {
    WatchSummonSeason(TYPE_EVENT::SAPPHIRE_SUMMON_EVENT, Config::SHOP_SUMMON::SAPPHIRE);
    WatchSummonSeason(TYPE_EVENT::PICKUP_SUMMON_EVENT, Config::SHOP_SUMMON::PICKUP);
    WatchSummonDiscount();
}

void InGameUIController::WatchSummonSeason(TYPE_EVENT type, Config::SHOP_SUMMON summon) {
    const GameRoot& root = GameRoot::Instance();
    // Second half of a change of season, run once the new event list is in: the shop is redrawn if
    // the player is looking at it, and the next season is started if the list has one.
    const auto onReply = [this, &root, type] {
        if (IsShopOpen()) DrawPageInfo(HUDBottom::TYPE_BOTTOM::SHOP);
        if (const auto nextSeason = root.EventSystem().GetEventData(type)) nextSeason->StartSeconds();
    };
    // Runs long after this function has returned, so `onReply` is captured by copy. `root` is
    // itself a reference, so capturing it by reference binds to the GameRoot and not to a local.
    const auto onFinish = [&root, summon, onReply](EventListData*) {
        // Erased before the request goes out, so that no record arriving with the reply is removed
        // along with the old ones. Records of other summons stay.
        std::erase_if(UserData<PlayerShop>().UserShopSummon,
                      [summon](const auto& record) { return record->TypeSummon == summon; });
        Server<EventRequests>().SendUserEventList({root.Session(), onReply});
    };
    root.EventSystem().SetEventData(root.Session(), type, nullptr, nullptr, onFinish);
}

void InGameUIController::WatchSummonDiscount() {
    const GameRoot& root = GameRoot::Instance();
    if (!root.EventSystem().IsActiveEvent(TYPE_EVENT::SUMMON_DISCOUNT)) return;
    const auto reprice = [this](EventListData*) {
        auto* result = UIHelper::GetUI<PopupShopSummon>();
        if (result && result->IsShown()) result->Hide();
        DrawPageInfo(HUDBottom::TYPE_BOTTOM::SHOP);
    };
    // One handler serves two moments, the finish, as in WatchSummonSeason, and the callback before
    // it, since the prices on the page have to be redrawn at both.
    root.EventSystem().SetEventData(root.Session(), TYPE_EVENT::SUMMON_DISCOUNT, nullptr, reprice, reprice);
}
