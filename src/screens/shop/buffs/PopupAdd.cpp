/*
 * Draws three buff offers and starts the chosen one after an ad. Each opening subscribes afresh to
 * the blessing event, which changes the popup's look, and each drawing subscribes afresh to the
 * buffs it shows. A tap leads through the ad to a server request, whose reply redraws the offers
 * and syncs the main HUD. The slot number ties together the cell, the player's buff record and the
 * entry in kSlots.
 */
#include "screens/shop/buffs/PopupAdd.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/buffs/BuffRecords.h"
#include "player/events/ZunEventSystem.h"
#include "player/store/PlayerBuffs.h"
#include "player/store/PlayerQuests.h"
#include "screens/RewardedAd.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/shop/buffs/CellAdd.h"
#include "server/requests/RewardRequests.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupAdd, "UI/Popup/PopupAdd");

namespace {

// What differs between the offers besides the buff record: the Define key of the buff's value and
// the ad placement.
struct Slot {
    const char* valueKey;
    ZunAnalyticsProp::TYPE_AD placement;
};

using enum ZunAnalyticsProp::TYPE_AD;
// The order must match both AdBuffList and CellSlots, since all three are read with the same slot
// number.
constexpr std::array<Slot, 3> kSlots{
    {{"ad_popup_gold_value", BLESS_G}, {"ad_popup_item_value", BLESS_EX}, {"ad_popup_exp_value", BLESS_DROP}}};

constexpr Color kIntroColor{0.55f, 0.82f, 1, 1};
constexpr Color kBlessingIntroColor{0.082f, 0.098f, 0.133f, 1};

std::shared_ptr<AdBuffData> BuffIn(int slot) {
    const auto& buffs = UserData<PlayerBuffs>().AdBuffList;
    // Null when the player's list is shorter than the slots. DrawInfo then hides the cell and
    // OnClickAdd does nothing.
    return slot < buffs.Count() ? buffs[slot] : nullptr;
}

}  // namespace

void PopupAdd::OnCreate() {
    UIBase::OnCreate();
    for (int slot = 0; slot < kSlotCount; ++slot)
        CellSlots[slot]->OnClickAddCallback = [this, slot] { OnClickAdd(slot); };
}

void PopupAdd::Show() {
    WatchBlessing();
    DrawInfo();
}

// At every opening, since each game load brings its own event records.
void PopupAdd::WatchBlessing() {
    // Drops the subscriptions of the previous opening, which would otherwise go on answering
    // beside the new ones.
    eventListeners_.Renew();
    // Passed twice below, as the first and the last handler, so both cases restore the plain look
    // and redraw the offers with their current values.
    const auto onPlain = [this](EventListData*) {
        DrawLook(false);
        DrawInfo();
    };
    const auto onStart = [this](EventListData*) { DrawLook(true); };
    GameRoot::Instance().EventSystem().SetEventData(eventListeners_, Config::TYPE_EVENT::BLESSING, onPlain, onStart,
                                                    onPlain);
}

void PopupAdd::DrawLook(bool isBlessing) {
    TextTitle->SetText(Zun::GetString(isBlessing ? "common_event_popup_title" : "str_ads_popup_title"));
    ImgBg->SetSprite(Config::GetUIImage(isBlessing ? "common_tap_bg_event_2" : "common_tap_bg_2"));
    TextDesc->SetColor(isBlessing ? kBlessingIntroColor : kIntroColor);
    ObjEventTop->SetActive(isBlessing);
}

void PopupAdd::DrawInfo() {
    // Must come before the loop. DrawInfo also runs after replies and finished buffs, and without
    // this each run would add another set of listeners to the same buffs.
    buffListeners_.Renew();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto buff = BuffIn(slot);
        if (buff) DrawSlot(slot, *buff);
        CellSlots[slot]->SetActive(buff != nullptr);
    }
}

void PopupAdd::DrawSlot(int slot, const AdBuffData& buff) {
    CellAdd& cell = *CellSlots[slot];
    cell.DrawInfo(buff.Type, Zun::Define::Float(kSlots.at(slot).valueKey), buff.Count.Get(),
                  Zun::Define::Int("ad_popup_daily_count"));
    // Has to follow the cell's own DrawInfo, which turns the cell on while uses remain. A running
    // buff with 1 of 3 uses spent would otherwise look ready to start.
    DrawBuffInfo(cell, buff);
    buff.OnUpdateEvent.Subscribe(buffListeners_,
                                 [this, &cell](const BaseBuffData& running) { DrawBuffInfo(cell, running); });
    buff.OnFinishEvent.Subscribe(buffListeners_, [this] { DrawInfo(); });
}

void PopupAdd::DrawBuffInfo(CellAdd& cell, const BaseBuffData& buff) {
    // An idle buff keeps the use count and the state that CellAdd::DrawInfo gave it.
    if (!buff.IsBuffActive()) return;
    // Written to the off label, because the cell is switched off just below. Each update event
    // overwrites it with the new remaining time.
    cell.SetAddText(false, Zun::GetString("str_ads_popup_time") + "\n" +
                               UtilityUI::GetTimeStringFormattingShortByLocalize(buff.EndTimeSeconds.Get()));
    cell.IsOn.Set(false);
}

void PopupAdd::OnClickAdd(int slot) {
    const auto buff = BuffIn(slot);
    // The record is looked up again at the tap, so a buff that has started since the last drawing
    // doesn't lead to another ad.
    if (!buff || buff->IsBuffActive()) return;
    const auto onReply = [this] {
        DrawInfo();
        if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->SyncBuffDatas();
    };
    // The type is copied now, so the request names the buff that was tapped even if the list
    // changes while the ad plays.
    RewardedAd::Watch(this, kSlots.at(slot).placement, [this, type = buff->Type, onReply] {
        Server<RewardRequests>().SendUpdateBuff(type, ReplyCallback::Waiting(this, onReply));
        // Counted alongside the request, without waiting for its reply.
        UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::AD_VIEW, 1, false);
    });
}
