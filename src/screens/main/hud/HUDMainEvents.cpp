// What is in force: live events and timed buffs.

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/buffs/ZunBuffSystem.h"
#include "player/events/ZunEventSystem.h"
#include "player/store/PlayerBuffs.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/main/hud/cells/CellHUDMainBuff.h"
#include "screens/shop/buffs/PopupAdd.h"
#include "tables/Tables.h"
#include "tables/rows/BuffTables.h"

using Config::TYPE_EVENT;
using Zun::GetString;

namespace {

ZunEventSystem& Events() {
    return GameRoot::Instance().EventSystem();
}

/// The hours of a weekly hot time; empty for any other event.
std::string HoursText(const EventListData& event, const std::string& name) {
    // Casting the pointer gives null for any other event type, where casting the reference would
    // throw.
    const auto* hotTime = dynamic_cast<const HotTimeEventListData*>(&event);
    return hotTime ? Format(GetString(name + "_hottime_time"), hotTime->StartTime, hotTime->EndTime) : "";
}

}  // namespace

// All the banners set up here share the one ObjEventBuff, so it is hidden first and a running
// event then has to show it again. The discount and the HOTTIME banner exclude each other, while
// HOTTIME_EVENT is set up in either case. The HUD is reused for the next game, so the blessing
// icon and the trade button also have to be put back to their idle look, which their own setters
// do.
void HUDMain::SettingEvent() {
    ObjEventBuff->SetActive(false);
    if (Events().GetEventData(TYPE_EVENT::CHRISTMAS_BUFF)) {
        SettingDiscountBanner();
    } else {
        SettingHotTimeBanner(TYPE_EVENT::HOTTIME, TYPE_EVENT::HOTTIME_EVENT);
    }
    SettingHotTimeBanner(TYPE_EVENT::HOTTIME_EVENT, TYPE_EVENT::HOTTIME);
    SettingBlessingIcon();
    SettingTradeButton();
}

// Rewrites icon, time and description together before showing the object, so nothing of an event
// shown earlier remains beside the new one.
void HUDMain::ShowEventBanner(const std::string& icon, const std::string& time, const std::string& description) {
    ImgEventIcon->SetSprite(Config::GetUIImage(icon));
    TextEventTime->SetText(time);
    TextEventDesc->SetText(description);
    ObjEventBuff->SetActive(true);
}

// With no active discount nothing is registered and the banner stays as SettingEvent left it,
// hidden.
void HUDMain::SettingDiscountBanner() {
    if (!Events().IsActiveEvent(TYPE_EVENT::CHRISTMAS_BUFF)) return;
    const auto hide = [this](Event*) { ObjEventBuff->SetActive(false); };
    const auto show = [this](Event* event) {
        constexpr auto kDiscount = Config::TYPE_BUFF::STAT_UPGRADE_GOLD_PER_DECREMENT;
        // The table's desc is a localisation key, not the text itself. GetString turns it into a
        // pattern, and the percentage worked out from the event's value is formatted into it.
        const std::string pattern = GetString(Zun::GetTable<Zun::BuffInfo>().GetData(Config::ToInt(kDiscount)).desc);
        ShowEventBanner("common_icon_event_2_2", "~ " + event->EndDate.ToString(Config::FORMAT_DATE),
                        Format(pattern, UtilityUI::AddPercent(kDiscount, event->Value)));
    };
    Events().SetEventData(session_, TYPE_EVENT::CHRISTMAS_BUFF, hide, show, hide);
}

// SettingEvent calls this twice with the two types swapped, so each type's callbacks know the
// other one that shares the banner.
void HUDMain::SettingHotTimeBanner(TYPE_EVENT type, TYPE_EVENT other) {
    // A window that is closed must not take down the banner of one that is open.
    const auto hide = [this, type, other](Event*) {
        if (!Events().IsActiveEvent(type) && !Events().IsActiveEvent(other)) ObjEventBuff->SetActive(false);
    };
    const auto show = [this, type](Event* event) {
        // The name is the stem of the icon and of both texts. An Idx of 3 and an EventIdx of 1
        // give "event_3_1", hence "common_icon_event_3_1", "event_3_1_hottime_time" and
        // "event_3_1_hottime". HOTTIME_EVENT has one fixed stem whatever its indices.
        const std::string name =
            type == TYPE_EVENT::HOTTIME ? Format("event_{0}_{1}", event->Idx, event->EventIdx) : "event_3_3";
        ShowEventBanner("common_icon_" + name, HoursText(*event, name), GetString(name + "_hottime"));
    };
    for (const auto& event : Events().GetEventDatas(type))
        ZunEventSystem::SetEventAction(session_, event, hide, show, hide);
}

void HUDMain::SettingBlessingIcon() {
    const auto plain = [this](Event*) { ImgAdBtnIcon->SetSprite(Config::GetUIImage("common_icon_ad_1")); };
    const auto blessed = [this](Event*) { ImgAdBtnIcon->SetSprite(Config::GetUIImage("common_icon_ad_event_2")); };
    // Passing null works because neither callback looks at its argument. The icon is set back here
    // since no callback is registered on this path to do it.
    if (!Events().IsActiveEvent(TYPE_EVENT::BLESSING)) return plain(nullptr);
    Events().SetEventData(session_, TYPE_EVENT::BLESSING, plain, blessed, plain);
}

void HUDMain::SettingTradeButton() {
    const auto hide = [this](Event*) {
        // The countdown ends along with the button, so no later tick writes to a hidden label.
        tradeCountdown_.Dispose();
        BtnBurgerqueen->SetActive(false);
    };
    const auto show = [this](Event* event) {
        BtnBurgerqueen->SetActive(true);
        // The previous countdown is dropped before the new subscription, so a second showing
        // doesn't leave two events writing to the same label.
        tradeCountdown_.Dispose();
        tradeCountdown_ = event->EndSeconds.Subscribe(session_, [this](int seconds) {
            TextEventBurgerQueenTime->SetText(UtilityUI::GetTimeStringFormattingDynamic(seconds));
        });
    };
    // Only hide may be given null, because show reads the event's EndSeconds.
    if (!Events().IsActiveEvent(TYPE_EVENT::BURGERQUEEN)) return hide(nullptr);
    Events().SetEventData(session_, TYPE_EVENT::BURGERQUEEN, hide, show, hide);
}

// Redraws the buff cells and listens for the next change. It runs again whenever one of the listed
// buffs finishes, through the `again` callback below.
void HUDMain::SyncBuffDatas() {
    GameRoot& root = GameRoot::Instance();
    const PlayerBuffs& user = UserData<PlayerBuffs>();
    // Renewed before anything subscribes. As each run subscribes to every buff afresh, keeping the
    // old listeners would multiply the calls with each buff that ends.
    buffListeners_.Renew();
    const auto again = WhileAlive(session_, [this] { SyncBuffDatas(); });
    for (const auto& buff : user.AdBuffList) buff->OnFinishEvent.Subscribe(buffListeners_, again);
    for (const auto& buff : user.PurchaseBuffList) buff->OnFinishEvent.Subscribe(buffListeners_, again);

    bool anyActive = false;
    for (int i = 0; i < CellHUDMainBuffs.Count(); ++i) {
        // Cells beyond the ad buffs get null. With 2 ad buffs and 4 cells, cells 0 and 1 ask for
        // their buff, while 2 and 3 are drawn with null and hidden, so DrawInfo has to accept
        // null.
        const auto buff = i < user.AdBuffList.Count() ? root.BuffSystem().GetBuffInHUD(i) : nullptr;
        const bool isActive = buff && buff->IsBuffActive();
        CellHUDMainBuffs[i]->DrawInfo(buff);
        CellHUDMainBuffs[i]->SetActive(isActive);
        anyActive |= isActive;
        if (buff) buff->OnUpdateEvent.Subscribe(buffListeners_, [this] { ObjAddBuff->SetActive(true); });
    }
    // Set once after the loop, so one active buff in any cell is enough to keep the object shown.
    ObjAddBuff->SetActive(anyActive);

    root.UISystem().GetUI<PopupAdd>([](PopupAdd& popup) { popup.DrawInfo(); });
}
