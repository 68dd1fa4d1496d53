/*
 * Keeps the player's currencies, items, cards, equipment and souls. The `Set` functions store a
 * total, while the `Earn` and `Consum` functions change what is held, using saturating arithmetic
 * so that a balance stops at its limit instead of wrapping. `RewardItem` and `GetItemCount` pick
 * the store by item type. `RewardItem` leads to the `Set` functions, so its count is the new total
 * and not an addition.
 */
#include "engine/core/Saturate.h"
#include "player/UserDataSystem.h"
#include "tables/rows/ItemTables.h"

using namespace Config;

namespace {

/// Calls `visit` with the balance of that currency, if it is one.
template <class Visitor>
void VisitGoods(UserDataSystem& data, TYPE_GOODS type, Visitor visit) {
    // NONE, or a number that is no currency, visits nothing, so setting, earning or spending it
    // has no effect.
    switch (type) {
        case TYPE_GOODS::RUBY: return visit(data.Ruby);
        case TYPE_GOODS::GOLD: return visit(data.Gold);
        case TYPE_GOODS::EXP: return visit(data.Exp);
        case TYPE_GOODS::SAPPHIRE: return visit(data.Sapphire);
        case TYPE_GOODS::MILEAGE: return visit(data.Mileage);
        case TYPE_GOODS::NONE: return;
    }
}

template <class Amount>
Amount AfterSpending(Amount held, std::integral auto spent) {
    // With a signed amount, 5 held and 8 spent gives -3, which `max` raises to 0. An unsigned
    // amount cannot go below zero, so there the saturating subtraction has to stop the wrap.
    return std::max<Amount>(SaturatingSubtract(held, spent), 0);
}

void MarkFirstCopy(UserCardData& card, int count) {
    // This compares with the count held so far, so it must run before the caller stores the new
    // one. It sets the mark but does not clear it.
    if (card.Count == 0 && count > 0) card.IsNew.Set(true);
}

}  // namespace

void UserDataSystem::RewardItem(TYPE_ITEM typeItem, int idx, uint64_t count) {
    switch (typeItem) {
        case TYPE_ITEM::ITEM: return SetUserItem(idx, count);
        case TYPE_ITEM::CARD: return SetUserCard(idx, static_cast<int>(count));
        case TYPE_ITEM::EQUIPMENT: return SetUserEquipment(idx, static_cast<int>(count), 0, true);
        case TYPE_ITEM::GOODS: return SetGoods(static_cast<TYPE_GOODS>(idx), count);
        case TYPE_ITEM::SOUL: return SetUserSoul(idx, static_cast<int>(count), 0);
        default: return;
    }
}

uint64_t UserDataSystem::GetItemCount(TYPE_ITEM typeItem, int idx) {
    switch (typeItem) {
        case TYPE_ITEM::ITEM: return GetUserItem(idx)->Count;
        case TYPE_ITEM::CARD: return GetUserCard(idx)->Count;
        case TYPE_ITEM::EQUIPMENT: return GetUserEquipment(idx)->Count;
        case TYPE_ITEM::GOODS: {
            uint64_t held = 0;
            // The balance stays 0 if the index names no currency.
            VisitGoods(*this, static_cast<TYPE_GOODS>(idx), [&](const auto& balance) { held = balance.Get(); });
            return held;
        }
        default: return 0;
    }
}

uint64_t UserDataSystem::GetOnlyAddCount(TYPE_ITEM typeItem, int idx, uint64_t totalCount) {
    // `GetItemCount` answers 0 for souls, so they are looked up here. With a total of 12 and 9
    // held the result is 3; with a total of 5 and 9 held it is 0.
    const uint64_t held = typeItem == TYPE_ITEM::SOUL ? GetUserSoul(idx)->Count : GetItemCount(typeItem, idx);
    return SaturatingSubtract(totalCount, held);
}

void UserDataSystem::SetGoods(TYPE_GOODS type, uint64_t value) {
    // Gold counted in `UpGradeTotalAbilityGold` is taken off the given total, and the counter is
    // cleared so that it is taken off once. With 300 counted, a total of 1000 stores 700, and the
    // next total of 1000 stores 1000.
    if (type == TYPE_GOODS::GOLD) {
        Gold.Set(AfterSpending(value, UpGradeTotalAbilityGold));
        UpGradeTotalAbilityGold = 0;
        return;
    }
    VisitGoods(*this, type, [&]<class T>(ReactiveProperty<T>& balance) { balance.Set(static_cast<T>(value)); });
}

void UserDataSystem::EarnGoods(TYPE_GOODS type, uint64_t value) {
    VisitGoods(*this, type, [&](auto& balance) { balance.Set(SaturatingAdd(balance.Get(), value)); });
}

void UserDataSystem::ConsumGoods(TYPE_GOODS type, uint64_t value) {
    VisitGoods(*this, type, [&](auto& balance) { balance.Set(AfterSpending(balance.Get(), value)); });
}

std::shared_ptr<ItemInfo> UserDataSystem::GetUserItem(int idx) {
    // An unknown index gets a new stack, so even asking for a count can make `UserItem` longer.
    const auto stack = FindByKey(UserItem, &ItemInfo::Index, idx);
    return stack ? stack : AddUserItem(idx);
}

std::shared_ptr<ItemInfo> UserDataSystem::AddUserItem(int idx) {
    return AddWithKey(UserItem, &ItemInfo::Index, idx);
}

void UserDataSystem::SetUserItem(int idx, uint64_t count) {
    GetUserItem(idx)->Count = count;
}

void UserDataSystem::EarnUserItem(int idx, uint64_t count) {
    SetUserItem(idx, SaturatingAdd(GetUserItem(idx)->Count, count));
}

void UserDataSystem::ConsumUserItem(int idx, uint64_t count) {
    SetUserItem(idx, AfterSpending(GetUserItem(idx)->Count, count));
}

// Going from 0 to 3 copies marks the card as new and adds one quest step, not three. Going from 3
// to 5 adds another step if the mark is still set, and going from 5 to 2 adds none. The comparison
// has to come before the count is overwritten.
void UserDataSystem::SetUserCard(int idx, int count) {
    const auto card = GetUserCard(idx);
    MarkFirstCopy(*card, count);
    // Spending copies is no step of the quest, or the HUD would offer a claim that the server refuses.
    const bool gained = count > card->Count;
    card->Count = count;
    if (gained && card->IsNew.Get()) AddQuestCount(TYPE_QUEST::CHARACTER_ACQUIRE, 1, false);
}

// Unlike `SetUserCard`, this adds no quest step.
void UserDataSystem::EarnUserCard(int idx, int count) {
    const auto card = GetUserCard(idx);
    MarkFirstCopy(*card, count);
    card->Count = SaturatingAdd(card->Count, count);
}

void UserDataSystem::ConsumUserCard(int idx, int count) {
    const auto card = GetUserCard(idx);
    card->Count = AfterSpending(card->Count, count);
}

void UserDataSystem::SetUserEquipment(int idx, int count, int level, bool isGet) {
    const auto piece = GetUserEquipment(idx);
    piece->SetCountAndLevel(count, level);
    piece->IsGet = isGet;
}

void UserDataSystem::EarnUserEquipment(int idx, int count) {
    const auto piece = GetUserEquipment(idx);
    piece->Count = SaturatingAdd(piece->Count, count);
}

void UserDataSystem::ConsumUserEquipment(int idx, int count) {
    const auto piece = GetUserEquipment(idx);
    piece->Count = AfterSpending(piece->Count, count);
}

void UserDataSystem::SetUserEquipmentLevelUp(int idx, int level) {
    GetUserEquipment(idx)->Level = level;
}

// Gives the highest index among the pieces of this type that are held, or 0 if there are none.
int UserDataSystem::GetUserEquipmentLastIdx(TYPE_EQUIPMENT typeEquipment) const {
    int last = 0;
    for (const auto& piece : UserEquipment) {
        if (piece->TypeEquipment == typeEquipment && piece->Count != 0) last = std::max(last, piece->Index);
    }
    return last;
}

void UserDataSystem::SetUserMountEquipment(TYPE_EQUIPMENT typeEquipment, int idx) {
    // A piece whose record has index 0 is not mounted, and the slot keeps what it had.
    if (GetUserEquipment(idx)->Index == 0) return;
    // Equipment types count from 1 and slots from 0, so type 1 uses slot 0.
    // `GetUserMountEquipmentIdx` makes the same shift.
    const int slot = SaturatingSubtract(ToInt(typeEquipment), 1);
    if (CheckPosition("Equipment slot", slot, kEquipmentSlotCount)) UserMountEquipment[slot].Set(idx);
}

int UserDataSystem::GetUserMountEquipmentIdx(TYPE_EQUIPMENT part) const {
    const bool isSlot = part >= TYPE_EQUIPMENT::START && part < TYPE_EQUIPMENT::END;
    return isSlot ? UserMountEquipment[ToInt(part) - 1].Get() : 0;
}

Zun::EquipmentData UserDataSystem::GetUserMountEquipmentData(TYPE_EQUIPMENT part) const {
    const int idx = GetUserMountEquipmentIdx(part);
    // Index 0 means that nothing is mounted, so a default row is returned without asking the
    // table.
    return idx == 0 ? Zun::EquipmentData{} : Zun::GetTable<Zun::Equipment>().GetData(idx);
}

bool UserDataSystem::IsUserMountEquipment(int idx) const {
    // Asking for 0 gives true while some slot holds 0, so check for 0 first if that matters.
    return std::ranges::any_of(UserMountEquipment, [idx](const auto& slot) { return slot.Get() == idx; });
}

void UserDataSystem::SetUserSoulLevelUp(int idx, int level) {
    GetUserSoul(idx)->Level = level;
}
