#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/reactive/ReactiveCollection.h"
#include "framework/config/Config.h"
#include "player/UserDataPart.h"
#include "player/records/ShopRecords.h"

/// What the player has bought and may buy: shop products, summons, packages, timed offers and the trade event.
class PlayerShop {
public:
    // One entry per category and index as long as products are added through GetUserShop.
    RecordList<UserShopData> UserShop;
    RecordList<UserShopSummonData> UserShopSummon;
    // Reactive, unlike the other lists here, so a new offer can be observed as it is added.
    ReactiveCollection<std::shared_ptr<UserTimingPackageData>> UserTimingPackage;
    // Holds one package at a time; SetLevelupPackage replaces it whole.
    UserLevelupPackageData UserLevelupPackage;
    UserSapphireSummonData UserSapphireSummon;
    UserInsideMatketingData UserInsideMarketing;
    // Keyed by board type; a board that was never added has no entry.
    std::map<Config::TYPE_BURGERQUEEN, std::shared_ptr<UserBurgerQueenData>> UserBurgerQueen;
    /// The player has bought the removal of ads.
    bool IsADSkip = false;

    // Never null: creates the product when it is missing.
    std::shared_ptr<UserShopData> GetUserShop(Config::SHOP_CATEGORY category, int idx);
    // Doesn't check for an existing product.
    std::shared_ptr<UserShopData> AddUserShop(Config::SHOP_CATEGORY category, int idx);
    // Also takes order and price from the shop table, and may switch IsADSkip either way.
    void SetUserShop(Config::SHOP_CATEGORY category, int index, int count);
    std::shared_ptr<UserShopSummonData> GetUserShopSummon(Config::SHOP_SUMMON type);
    void SetUserShopSummon(Config::SHOP_SUMMON type, int level, int exp, int adsCount, int adsCoolTime);
    // Takes the reward list too; the overload above passes none on.
    void SetUserShopSummon(Config::SHOP_SUMMON type, int level, int exp, int adsCount, int adsCoolTime,
                           std::vector<int> rewardList);
    void SetLevelupPackage(int packageIndex, bool isBuy, std::vector<int> rewardList);
    /// Or blank.
    std::shared_ptr<UserTimingPackageData> GetTimingPackage(int packageIndex) const;
    // Returns the known offer unchanged, or adds one whose countdown hasn't been started.
    std::shared_ptr<UserTimingPackageData> AddTimingPackage(int packageIndex);
    /// Starts the offer's countdown.
    void SetTimingPackage(int packageIndex, int endTimeSeconds);
    void SetSapphireSummonData(int season, int count, int urSummonCount, int endTimeSeconds,
                               std::map<Config::TYPE_GRADE, float> dicCharacterProbInfos);
    void SetInsideMatkingData(std::vector<int> rewardList);
    /// Or blank.
    std::shared_ptr<UserBurgerQueenData> GetBurgerQueenData(Config::TYPE_BURGERQUEEN type) const;
    // Unlike GetBurgerQueenData, the record returned is always the one in the map.
    std::shared_ptr<UserBurgerQueenData> AddBurgerQueenData(Config::TYPE_BURGERQUEEN type);
    void SetBurgerQueenData(Config::TYPE_BURGERQUEEN type, int bonusCount, std::map<int, int> rewards,
                            std::vector<int> bonus);
    int GetBurgerQueenRewardCount(Config::TYPE_BURGERQUEEN type, int index) const;

protected:
    /// Only `UserDataSystem` is made of parts.
    PlayerShop() = default;
};
