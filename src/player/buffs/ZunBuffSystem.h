#pragma once

#include <map>

#include "player/buffs/BuffRecords.h"

class UserDataSystem;

/// Sums what each source adds to a buff type, and picks the buffs that the HUD shows.
class ZunBuffSystem {
public:
    /// Flags that choose the sources of a sum.
    enum class TYPE_COLLECT {
        NONE = 1,
        AD_BUFF = 2,
        PURCHASE_BUFF = 4,
        HOTTIME_BUFF = 8,
        EQUIP_ACCESSORLES_BUFF = 16,
        SOUL_BUFF = 32,
        ALL = 0x7FFFFFFF,
    };
    friend constexpr TYPE_COLLECT operator|(TYPE_COLLECT a, TYPE_COLLECT b) {
        return static_cast<TYPE_COLLECT>(static_cast<int>(a) | static_cast<int>(b));
    }

    explicit ZunBuffSystem(UserDataSystem& userData) : userData_(userData) {}

    /// At each game load: restarts every countdown and reads the strength of the ad buffs from the tables.
    void Init();
    /// Stops and drops every timed buff.
    void Clear();

    float GetCollectBuffValue(Config::TYPE_BUFF type, TYPE_COLLECT flags = TYPE_COLLECT::ALL) const;
    float GetCollectBuffValue(int buffIdx, TYPE_COLLECT flags = TYPE_COLLECT::ALL) const;

    float GetCollectAdBuffValue(int buffIdx) const;
    float GetCollectPurchaseBuffValue(int buffIdx) const;
    float GetCollectHotTimeBuffValue(int buffIdx) const;
    float GetEquipmentAccessorlesBuffValue(int buffIdx) const;
    float GetSoulBuffValue(int buffIdx) const;

    /// The longest-lasting active purchase of the same type as ad buff number `index`, or null.
    std::shared_ptr<PurchaseBuffData> GetPurchaseBuffInHUD(int index) const;
    /// Ad buff number `index`, unless a purchase of its type lasts at least as long.
    std::shared_ptr<BaseBuffData> GetBuffInHUD(int index) const;

private:
    void SettingUserBuffData();
    void SettingCachedDefineData();
    float AdBuffValue(int buffIdx) const;

    UserDataSystem& userData_;
    /// The strength of each type of ad buff.
    std::map<int, float> DicAdBuffContainer;
};
