#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "framework/config/ItemEnums.h"
#include "player/UserDataPart.h"
#include "player/records/ItemInfo.h"
#include "player/records/PlayerBuild.h"

class UserDataSystem;
namespace Zun {
struct EquipmentData;
}

/// The player's goods and inventory: currencies, items, and the equipment worn. Cards, equipment and souls themselves
/// are `PlayerBuild`'s; the operations on them that count as goods are here.
class PlayerGoods {
public:
    ReactiveProperty<uint64_t> Gold;
    ReactiveProperty<uint64_t> Exp;
    ReactiveProperty<int> Ruby;
    ReactiveProperty<int> Sapphire;
    ReactiveProperty<int> Mileage;
    /// Gold already spent on stat levels that no server total accounts for yet.
    uint64_t UpGradeTotalAbilityGold = 0;
    RecordList<ItemInfo> UserItem;
    /// The kind and index of an item or a piece of equipment whose count or level has just changed, for the screens
    /// that show it while it changes: the battle's drops arrive behind a popup, a gift claimed in the mailbox lands
    /// under the page that is open.
    Subject<Config::TYPE_ITEM, int> HeldChanged;
    /// Calls `redraw` whenever rubies or sapphires change, for as long as `owner` lives: the currencies that offers
    /// are priced in, which also come while a screen stays open, as a gift claimed in the mailbox over the shop.
    void OnGemsChanged(const Owner& owner, const std::function<void()>& redraw) const;
    /// By Config::TYPE_EQUIPMENT - 1; 0 is nothing.
    std::array<ReactiveProperty<int>, PlayerBuild::kEquipmentSlotCount> UserMountEquipment;

    /// Applies a server total, not a gain.
    void RewardItem(Config::TYPE_ITEM typeItem, int idx, uint64_t count);
    /// Of items, cards, equipment and goods; 0 for any other kind.
    uint64_t GetItemCount(Config::TYPE_ITEM typeItem, int idx);
    /// The gain that a server total means. Ask before applying the total.
    uint64_t GetOnlyAddCount(Config::TYPE_ITEM typeItem, int idx, uint64_t totalCount);

    // Consuming more than is held leaves 0.
    void SetGoods(Config::TYPE_GOODS type, uint64_t value);
    void EarnGoods(Config::TYPE_GOODS type, uint64_t value);
    void ConsumGoods(Config::TYPE_GOODS type, uint64_t value);

    std::shared_ptr<ItemInfo> GetUserItem(int idx);
    std::shared_ptr<ItemInfo> AddUserItem(int idx);
    void SetUserItem(int idx, uint64_t count);
    void EarnUserItem(int idx, uint64_t count);
    void ConsumUserItem(int idx, uint64_t count);

    void SetUserCard(int idx, int count);
    void EarnUserCard(int idx, int count);
    void ConsumUserCard(int idx, int count);

    /// Level 0 keeps the level.
    void SetUserEquipment(int idx, int count, int level, bool isGet);
    void EarnUserEquipment(int idx, int count);
    void ConsumUserEquipment(int idx, int count);
    void SetUserEquipmentLevelUp(int idx, int level);
    /// The highest index held of that type, or 0.
    int GetUserEquipmentLastIdx(Config::TYPE_EQUIPMENT typeEquipment) const;
    /// Index 0 changes nothing.
    void SetUserMountEquipment(Config::TYPE_EQUIPMENT typeEquipment, int idx);
    int GetUserMountEquipmentIdx(Config::TYPE_EQUIPMENT part) const;
    Zun::EquipmentData GetUserMountEquipmentData(Config::TYPE_EQUIPMENT part) const;
    bool IsUserMountEquipment(int idx) const;

    void SetUserSoulLevelUp(int idx, int level);

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    PlayerGoods() = default;

private:
    UserDataSystem& Whole();
    const UserDataSystem& Whole() const;
};
