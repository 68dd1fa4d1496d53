/*
 * Adds up the bonus for a buff type from ad buffs, purchases, hot times, the mounted accessory and
 * souls, and chooses between ad and purchased buffs for display. Init restarts the timers and
 * fills the table of ad strengths; a type without an entry there adds 0. The sums read the live
 * records in the user data at each call, so a buff that has run out is left out of the next sum
 * without any cleanup here.
 */
#include "player/buffs/ZunBuffSystem.h"

#include "battle/formulas/BattleRelated.h"
#include "player/UserDataSystem.h"
#include "player/events/ZunEventSystem.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/ItemTables.h"

using namespace Config;

void ZunBuffSystem::Init() {
    SettingUserBuffData();
    SettingCachedDefineData();
}

void ZunBuffSystem::SettingUserBuffData() {
    // Starting a buff emits events, so the loop walks a snapshot rather than the list itself,
    // which a handler might change.
    for (const auto& buff : userData_.AdBuffList.Snapshot()) buff->StartTimer();
    for (const auto& buff : userData_.PurchaseBuffList.Snapshot()) buff->StartTimer();
}

void ZunBuffSystem::SettingCachedDefineData() {
    using Zun::Define;
    DicAdBuffContainer[Define::Int("ad_popup_gold_buff")] = Define::Float("ad_popup_gold_value");
    DicAdBuffContainer[Define::Int("ad_popup_item_buff")] = Define::Float("ad_popup_item_value");
    DicAdBuffContainer[Define::Int("ad_popup_exp_buff")] = Define::Float("ad_popup_exp_value");
}

void ZunBuffSystem::Clear() {
    // The records are shared pointers, so one still held elsewhere would go on counting if it were
    // dropped without being stopped first.
    for (const auto& buff : userData_.AdBuffList) buff->Clear();
    for (const auto& buff : userData_.PurchaseBuffList) buff->Clear();
    userData_.AdBuffList.Clear();
    userData_.PurchaseBuffList.Clear();
}

float ZunBuffSystem::GetCollectBuffValue(TYPE_BUFF type, TYPE_COLLECT flags) const {
    return GetCollectBuffValue(ToInt(type), flags);
}

float ZunBuffSystem::GetCollectBuffValue(int buffIdx, TYPE_COLLECT flags) const {
    // A source counts when its bit is already set in `flags`. With AD_BUFF | SOUL_BUFF, 2 | 32 =
    // 34; adding PURCHASE_BUFF gives 38, which differs, so purchases are left out.
    const auto includes = [flags](TYPE_COLLECT source) { return (flags | source) == flags; };
    float sum = 0;
    if (includes(TYPE_COLLECT::AD_BUFF)) sum += GetCollectAdBuffValue(buffIdx);
    if (includes(TYPE_COLLECT::PURCHASE_BUFF)) sum += GetCollectPurchaseBuffValue(buffIdx);
    if (includes(TYPE_COLLECT::HOTTIME_BUFF)) sum += GetCollectHotTimeBuffValue(buffIdx);
    if (includes(TYPE_COLLECT::EQUIP_ACCESSORLES_BUFF)) sum += GetEquipmentAccessorlesBuffValue(buffIdx);
    if (includes(TYPE_COLLECT::SOUL_BUFF)) sum += GetSoulBuffValue(buffIdx);
    return sum;
}

float ZunBuffSystem::AdBuffValue(int buffIdx) const {
    const auto value = DicAdBuffContainer.find(buffIdx);
    if (value == DicAdBuffContainer.end()) return 0;
    const auto blessing = ZunEventSystem(userData_).GetEventData(TYPE_EVENT::BLESSING);
    // The event's value multiplies the strength, and only while it is active: 0.5 with a blessing
    // of 2 gives 1.0.
    return blessing && blessing->IsEventActive() ? value->second * blessing->Value : value->second;
}

float ZunBuffSystem::GetCollectAdBuffValue(int buffIdx) const {
    float sum = 0;
    for (const auto& buff : userData_.AdBuffList) {
        if (ToInt(buff->Type) == buffIdx && buff->IsBuffActive()) sum += AdBuffValue(buffIdx);
    }
    return sum;
}

float ZunBuffSystem::GetCollectPurchaseBuffValue(int buffIdx) const {
    float sum = 0;
    for (const auto& buff : userData_.PurchaseBuffList) {
        if (ToInt(buff->Type) == buffIdx && buff->IsBuffActive()) sum += buff->Value;
    }
    return sum;
}

float ZunBuffSystem::GetCollectHotTimeBuffValue(int buffIdx) const {
    float sum = 0;
    for (const auto& event : userData_.EventList) {
        const auto* window = dynamic_cast<const HotTimeEventListData*>(event.get());
        if (window && window->IsStartHotTime && window->BuffIdx == buffIdx) sum += window->Value;
    }
    return sum;
}

float ZunBuffSystem::GetEquipmentAccessorlesBuffValue(int buffIdx) const {
    // Index 0 is answered before the options are read, so an option whose buff index is 0 never
    // matches.
    if (buffIdx == 0) return 0;
    const Zun::EquipmentData accessory = userData_.GetUserMountEquipmentData(TYPE_EQUIPMENT::ACCESSORLES);
    for (int option = 0; option < EQUIPMENT_OPTION_COUNT; ++option) {
        if (accessory.GetBuffIdx(option) != buffIdx) continue;
        return BattleRelated::EquipEffectBuff(accessory, option, userData_.GetUserEquipment(accessory.idx)->Level);
    }
    return 0;
}

float ZunBuffSystem::GetSoulBuffValue(int buffIdx) const {
    for (const Zun::SoulData& row : Zun::GetTable<Zun::Soul>().DataList()) {
        // The first row with this buff decides the result: a soul that the player does not have
        // yields 0, and later rows are not tried.
        if (row.buff_idx != buffIdx) continue;
        const auto soul = userData_.GetUserSoul(row.idx);
        return soul->IsGet ? BattleRelated::SoulBuff(row, soul->Level) : 0;
    }
    return 0;
}

std::shared_ptr<PurchaseBuffData> ZunBuffSystem::GetPurchaseBuffInHUD(int index) const {
    const TYPE_BUFF type = userData_.AdBuffList[index]->Type;
    std::shared_ptr<PurchaseBuffData> longest;
    for (const auto& buff : userData_.PurchaseBuffList) {
        // Starting from 0 with a strict comparison skips expired purchases and keeps the earlier
        // one on a tie: of 0, 30, 50 and 50 seconds, the first 50 wins.
        const int secondsToBeat = longest ? longest->EndTimeSeconds.Get() : 0;
        if (buff->Type == type && buff->EndTimeSeconds.Get() > secondsToBeat) longest = buff;
    }
    return longest;
}

std::shared_ptr<BaseBuffData> ZunBuffSystem::GetBuffInHUD(int index) const {
    const auto adBuff = userData_.AdBuffList[index];
    const auto purchase = GetPurchaseBuffInHUD(index);
    // A tie goes to the purchase. Without an active purchase the ad buff is returned even when its
    // own seconds are used up.
    if (purchase && purchase->EndTimeSeconds.Get() >= adBuff->EndTimeSeconds.Get()) return purchase;
    return adBuff;
}
