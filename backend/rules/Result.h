#pragma once

namespace Backend {

/// The values of a reply's "ResultType" that this server sends.
enum class Result {
    Failed = 1,
    Success = 2,
    NameLength = 3,
    NameCharacters = 4,
    NameProfane = 5,
    NameTaken = 6,
    AccountExists = 7,
    NoAccount = 8,
    NoProduct = 9,
    NoBuff = 10,
    AdLimit = 11,
    AlreadyBlocked = 12,
    NoItem = 13,
    LackItem = 14,
    NoEquipment = 15,
    WrongEquipmentSlot = 16,
    LackEquipment = 17,
    EquipmentAtMax = 18,
    NoStat = 19,
    LackGold = 20,
    NoHero = 21,
    NoLinkSlot = 22,
    NoPost = 23,
    PostReceived = 25,
    NoQuest = 26,
    QuestClaimed = 27,
    ReceiptUsed = 28,
    NoSummon = 29,
    NoPlayerToBlock = 30,
    BadReceipt = 31,
    SummonAdLimit = 32,
    LackRuby = 33,
    LackExp = 34,
    SoldOut = 35,
    AdCooldown = 36,
    NoCoupon = 37,
    CouponExpired = 38,
    CouponUsed = 39,
    ItemLevelTooLow = 40,
    NoStamp = 41,
    StampClaimed = 42,
    LevelTooLow = 43,
    LinkSlotOpen = 44,
    DungeonAdLimit = 45,
    OutOfSeason = 47,
    NoSoul = 48,
    LackSoul = 49,
    PackageNotBought = 50,
    RewardClaimed = 51,
    PackageLevelTooLow = 52,
    LackSapphire = 53,
    LackCards = 54,
    ConditionUnmet = 55,
    ArenaRefillLimit = 57,
    CannotMatch = 58,
    CannotFight = 59,
    EventOver = 60,
};

/// Ends a request with `result`. Nothing that the request changed is kept.
struct Refusal {
    Result result;
};

inline void Require(bool condition, Result otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// What a lookup found.
template <class T>
T& Require(T* found, Result otherwise) {
    if (!found) throw Refusal{otherwise};
    return *found;
}

/// The entry of `key` in a map.
template <class Map>
auto& RequireIn(Map& map, const typename Map::key_type& key, Result otherwise) {
    const auto found = map.find(key);
    Require(found != map.end(), otherwise);
    return found->second;
}

}  // namespace Backend
