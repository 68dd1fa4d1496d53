#pragma once

#include <map>
#include <vector>

#include "framework/config/Config.h"
#include "player/records/Records.h"

namespace Game::Model {

/// One product of the shop.
struct UserShopData {
    Config::SHOP_CATEGORY Category = Config::SHOP_CATEGORY::NONE;
    int Index = 0;
    /// Purchases left; 0 is sold out.
    int Count = 0;
    /// The price, for a product paid with goods.
    Config::TYPE_ITEM PriceType = Config::TYPE_ITEM::NONE;
    int PriceIdx = 0;
    int Price = 0;
    int Order = 0;
};

/// One summon shop.
struct UserShopSummonData {
    Config::SHOP_SUMMON TypeSummon = Config::SHOP_SUMMON::NONE;
    int Level = 0;
    int Exp = 0;
    /// Ad summons used, and the seconds until the next.
    int AdsCount = 0;
    int AdsCoolTime = 0;
    /// The summon levels whose reward has been taken.
    std::vector<int> RewardList;

    void SetInfo(int level, int exp, int adsCount, int adsCoolTime) {
        Level = level;
        Exp = exp;
        AdsCount = adsCount;
        AdsCoolTime = adsCoolTime;
    }
    void SetInfo(int level, int exp, int adsCount, int adsCoolTime, std::vector<int> rewardList) {
        SetInfo(level, exp, adsCount, adsCoolTime);
        RewardList = std::move(rewardList);
    }
};

struct UserLevelupPackageData {
    int PackageIndex = 0;
    bool IsBuy = false;
    /// The levels whose reward has been taken.
    std::vector<int> RewardList;
};

struct UserSapphireSummonData {
    int Count = 0;
    /// Progress toward the guaranteed featured hero.
    int URSummonCount = 0;
    int EndTimeSeconds = 0;
    int Season = 0;
    std::map<Config::TYPE_GRADE, float> ProbabilityList;
};

/// Cross-promotion.
struct UserInsideMatketingData {
    /// The `order` of each row whose reward has been taken.
    std::vector<int> RewardList;
};

/// One board of the trade event.
struct UserBurgerQueenData {
    Config::TYPE_BURGERQUEEN Type = Config::TYPE_BURGERQUEEN::NONE;
    /// How many different rewards have been taken.
    int BonusCount = 0;
    /// How often each reward has been taken.
    std::map<int, int> RewardList;
    /// The conditions of the bonuses already claimed.
    std::vector<int> BonusList;
};

}  // namespace Game::Model
