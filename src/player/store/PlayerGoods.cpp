/*
 * Applies server totals, gains and spending to the player's currencies, items, cards and
 * equipment. Currencies are reactive balances picked by `VisitGoods`, items are stacks in this
 * part, and the other records are reached through `Whole()`. The Set methods take a new total,
 * while the Earn and Consum methods work from the amount held, with arithmetic that saturates
 * instead of wrapping. Item and equipment changes are announced through `HeldChanged` after the
 * record is written, so a listener reads the new value.
 */
#include "player/store/PlayerGoods.h"

#include <utility>

#include "engine/core/Saturate.h"
#include "player/UserDataSystem.h"
#include "tables/rows/ItemTables.h"

using namespace Config;

namespace {

/// Calls `visit` with the balance of that currency, if it is one.
template <class Visitor>
void VisitGoods(PlayerGoods& data, TYPE_GOODS type, Visitor visit) {
    // The balances differ in type (`uint64_t` or `int`), so `visit` has to be generic. For `NONE`
    // or a number that is no currency it is not called at all.
    switch (type) {
        case TYPE_GOODS::RUBY: return visit(data.Ruby);
        case TYPE_GOODS::GOLD: return visit(data.Gold);
        case TYPE_GOODS::EXP: return visit(data.Exp);
        case TYPE_GOODS::SAPPHIRE: return visit(data.Sapphire);
        case TYPE_GOODS::MILEAGE: return visit(data.Mileage);
        case TYPE_GOODS::NONE: return;
    }
}

// The subtraction alone stops at 0 only for unsigned amounts. With `int`, 3 held and 5 spent give
// -2, which the maximum lifts to 0.
template <class Amount>
Amount AfterSpending(Amount held, std::integral auto spent) {
    return std::max<Amount>(SaturatingSubtract(held, spent), 0);
}

// Has to run before the new count is written, since it recognises a first copy by the old count of
// 0. It never clears the mark.
void MarkFirstCopy(UserCardData& card, int count) {
    if (card.Count == 0 && count > 0) card.IsNew.Set(true);
}

}  // namespace

// The cast is valid only because this object is the base of a `UserDataSystem`.
UserDataSystem& PlayerGoods::Whole() {
    return static_cast<UserDataSystem&>(*this);
}

const UserDataSystem& PlayerGoods::Whole() const {
    return static_cast<const UserDataSystem&>(*this);
}

void PlayerGoods::RewardItem(TYPE_ITEM typeItem, int idx, uint64_t count) {
    switch (typeItem) {
        case TYPE_ITEM::ITEM: return SetUserItem(idx, count);
        case TYPE_ITEM::CARD: return SetUserCard(idx, static_cast<int>(count));
        // Level 0 leaves the level alone, as this total carries a count only.
        case TYPE_ITEM::EQUIPMENT: return SetUserEquipment(idx, static_cast<int>(count), 0, true);
        case TYPE_ITEM::GOODS: return SetGoods(static_cast<TYPE_GOODS>(idx), count);
        case TYPE_ITEM::SOUL: return Whole().SetUserSoul(idx, static_cast<int>(count), 0);
        default: return;
    }
}

// Not const, because asking for an item that has no stack yet adds one.
uint64_t PlayerGoods::GetItemCount(TYPE_ITEM typeItem, int idx) {
    switch (typeItem) {
        case TYPE_ITEM::ITEM: return GetUserItem(idx)->Count;
        case TYPE_ITEM::CARD: return Whole().GetUserCard(idx)->Count;
        case TYPE_ITEM::EQUIPMENT: return Whole().GetUserEquipment(idx)->Count;
        case TYPE_ITEM::GOODS: {
            uint64_t held = 0;
            VisitGoods(*this, static_cast<TYPE_GOODS>(idx), [&](const auto& balance) { held = balance.Get(); });
            return held;
        }
        default: return 0;
    }
}

// With 30 held, a total of 50 means a gain of 20, and a total of 20 means 0. Once the total is
// applied the answer would be 0 as well. Souls are read here because `GetItemCount` gives 0 for
// them.
uint64_t PlayerGoods::GetOnlyAddCount(TYPE_ITEM typeItem, int idx, uint64_t totalCount) {
    const uint64_t held = typeItem == TYPE_ITEM::SOUL ? Whole().GetUserSoul(idx)->Count : GetItemCount(typeItem, idx);
    return SaturatingSubtract(totalCount, held);
}

void PlayerGoods::SetGoods(TYPE_GOODS type, uint64_t value) {
    if (type == TYPE_GOODS::GOLD) {
        // A total of 1000 with 300 spent ahead of it shows 700. The 300 is then cleared, so that
        // the next total is not reduced by it again.
        Gold.Set(AfterSpending(value, UpGradeTotalAbilityGold));
        UpGradeTotalAbilityGold = 0;
        return;
    }
    VisitGoods(*this, type, [&]<class T>(ReactiveProperty<T>& balance) { balance.Set(static_cast<T>(value)); });
}

void PlayerGoods::EarnGoods(TYPE_GOODS type, uint64_t value) {
    VisitGoods(*this, type, [&](auto& balance) { balance.Set(SaturatingAdd(balance.Get(), value)); });
}

void PlayerGoods::ConsumGoods(TYPE_GOODS type, uint64_t value) {
    VisitGoods(*this, type, [&](auto& balance) { balance.Set(AfterSpending(balance.Get(), value)); });
}

// Adds a missing stack, so callers can use the result without a null check.
std::shared_ptr<ItemInfo> PlayerGoods::GetUserItem(int idx) {
    const auto stack = FindByKey(UserItem, &ItemInfo::Index, idx);
    return stack ? stack : AddUserItem(idx);
}

std::shared_ptr<ItemInfo> PlayerGoods::AddUserItem(int idx) {
    return AddWithKey(UserItem, &ItemInfo::Index, idx);
}

// `std::exchange` stores the new count and returns the old one, so setting 5 over 5 emits nothing.
void PlayerGoods::SetUserItem(int idx, uint64_t count) {
    if (std::exchange(GetUserItem(idx)->Count, count) != count) HeldChanged.Emit(TYPE_ITEM::ITEM, idx);
}

void PlayerGoods::EarnUserItem(int idx, uint64_t count) {
    SetUserItem(idx, SaturatingAdd(GetUserItem(idx)->Count, count));
}

void PlayerGoods::ConsumUserItem(int idx, uint64_t count) {
    SetUserItem(idx, AfterSpending(GetUserItem(idx)->Count, count));
}

void PlayerGoods::SetUserCard(int idx, int count) {
    const auto card = Whole().GetUserCard(idx);
    // This and `gained` below both need the old count, so they come before the write.
    MarkFirstCopy(*card, count);
    // Spending copies is no step of the quest, or the HUD would offer a claim that the server refuses.
    const bool gained = count > card->Count;
    card->Count = count;
    // One call adds one step, however many copies came. A rise on a card no longer marked new adds
    // none.
    if (gained && card->IsNew.Get()) Whole().AddQuestCount(TYPE_QUEST::CHARACTER_ACQUIRE, 1, false);
}

void PlayerGoods::EarnUserCard(int idx, int count) {
    const auto card = Whole().GetUserCard(idx);
    MarkFirstCopy(*card, count);
    card->Count = SaturatingAdd(card->Count, count);
}

void PlayerGoods::ConsumUserCard(int idx, int count) {
    const auto card = Whole().GetUserCard(idx);
    card->Count = AfterSpending(card->Count, count);
}

// Emits even if nothing changed, unlike `SetUserItem`.
void PlayerGoods::SetUserEquipment(int idx, int count, int level, bool isGet) {
    const auto piece = Whole().GetUserEquipment(idx);
    piece->SetCountAndLevel(count, level);
    piece->IsGet = isGet;
    HeldChanged.Emit(TYPE_ITEM::EQUIPMENT, idx);
}

void PlayerGoods::EarnUserEquipment(int idx, int count) {
    const auto piece = Whole().GetUserEquipment(idx);
    piece->Count = SaturatingAdd(piece->Count, count);
    HeldChanged.Emit(TYPE_ITEM::EQUIPMENT, idx);
}

void PlayerGoods::ConsumUserEquipment(int idx, int count) {
    const auto piece = Whole().GetUserEquipment(idx);
    piece->Count = AfterSpending(piece->Count, count);
    HeldChanged.Emit(TYPE_ITEM::EQUIPMENT, idx);
}

void PlayerGoods::SetUserEquipmentLevelUp(int idx, int level) {
    Whole().GetUserEquipment(idx)->Level = level;
    HeldChanged.Emit(TYPE_ITEM::EQUIPMENT, idx);
}

int PlayerGoods::GetUserEquipmentLastIdx(TYPE_EQUIPMENT typeEquipment) const {
    int last = 0;
    for (const auto& piece : Whole().UserEquipment) {
        // Pieces with a count of 0 can be in the list but are not held. The maximum makes the
        // list's order irrelevant.
        if (piece->TypeEquipment == typeEquipment && piece->Count != 0) last = std::max(last, piece->Index);
    }
    return last;
}

void PlayerGoods::SetUserMountEquipment(TYPE_EQUIPMENT typeEquipment, int idx) {
    if (Whole().GetUserEquipment(idx)->Index == 0) return;
    // Type 1 is slot 0. A type of 0 gives -1, which the position check is there to stop.
    const int slot = SaturatingSubtract(ToInt(typeEquipment), 1);
    if (PlayerBuild::CheckPosition("Equipment slot", slot, PlayerBuild::kEquipmentSlotCount))
        UserMountEquipment[slot].Set(idx);
}

int PlayerGoods::GetUserMountEquipmentIdx(TYPE_EQUIPMENT part) const {
    const bool isSlot = part >= TYPE_EQUIPMENT::START && part < TYPE_EQUIPMENT::END;
    return isSlot ? UserMountEquipment[ToInt(part) - 1].Get() : 0;
}

Zun::EquipmentData PlayerGoods::GetUserMountEquipmentData(TYPE_EQUIPMENT part) const {
    const int idx = GetUserMountEquipmentIdx(part);
    // Nothing worn gives an empty row, and the table is not asked for index 0.
    return idx == 0 ? Zun::EquipmentData{} : Zun::GetTable<Zun::Equipment>().GetData(idx);
}

// Asked about index 0, it tells whether some slot is empty.
bool PlayerGoods::IsUserMountEquipment(int idx) const {
    return std::ranges::any_of(UserMountEquipment, [idx](const auto& slot) { return slot.Get() == idx; });
}

void PlayerGoods::SetUserSoulLevelUp(int idx, int level) {
    Whole().GetUserSoul(idx)->Level = level;
}

void PlayerGoods::OnGemsChanged(const Owner& owner, const std::function<void()>& redraw) const {
    for (const ReactiveProperty<int>* gems : {&Ruby, &Sapphire}) gems->Changed().Subscribe(owner, redraw);
}
