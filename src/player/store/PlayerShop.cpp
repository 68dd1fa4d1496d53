/*
 * Keeps the player's purchases and offers, filling them from the values passed in and, for
 * products, from the shop table. Most setters fetch or create the record and then overwrite it, so
 * repeated updates reuse one record per key. The level-up package, the sapphire summon and the
 * marketing rewards are single values instead, replaced without any lookup.
 */
#include "player/store/PlayerShop.h"

#include "framework/Extensions.h"
#include "player/records/UserTimingPackageData.h"
#include "tables/rows/ShopTables.h"

using namespace Config;

namespace {

// Looks at the first reward only; an ad removal package in a later reward slot isn't recognised.
bool RemovesAds(const Zun::ShopData& row) {
    return row.GetRewardType(0) == ToInt(TYPE_ITEM::PACKAGE) && row.GetRewardIdx(0) == ToInt(TYPE_PACKAGE::AD_SKIP);
}

std::shared_ptr<UserTimingPackageData> FindOffer(const PlayerShop& data, int packageIndex) {
    return FindByKey(data.UserTimingPackage.Items(), &UserTimingPackageData::PackageIndex, packageIndex);
}

}  // namespace

// Asking for an unknown product creates it, so even a plain read can lengthen UserShop. Both
// category and index must match.
std::shared_ptr<UserShopData> PlayerShop::GetUserShop(SHOP_CATEGORY category, int idx) {
    const auto product =
        FindRecord(UserShop, [&](const UserShopData& each) { return each.Category == category && each.Index == idx; });
    return product ? product : AddUserShop(category, idx);
}

// Appends without looking for an existing entry; go through GetUserShop to avoid a second record
// for the same product.
std::shared_ptr<UserShopData> PlayerShop::AddUserShop(SHOP_CATEGORY category, int idx) {
    const auto product = AddWithKey(UserShop, &UserShopData::Index, idx);
    product->Category = category;
    return product;
}

// The table row is found by index alone; the category serves only to pick the player's record.
void PlayerShop::SetUserShop(SHOP_CATEGORY category, int index, int count) {
    const Zun::ShopData row = Zun::GetTable<Zun::Shop>().GetData(index);
    const auto product = GetUserShop(category, index);
    product->Count = count;
    product->Order = row.order;
    // For any other price division the price fields keep their earlier values.
    if (row.price_division == ToInt(SHOP_PRICE_DIVISION::GOODS)) {
        product->PriceType = static_cast<TYPE_ITEM>(row.price_type);
        product->PriceIdx = row.price_idx;
        product->Price = row.price_value;
    }
    // For the ad removal product a count of 0 turns IsADSkip on and a count of 1 turns it off.
    // Other products leave the flag as it is.
    if (RemovesAds(row)) IsADSkip = count == 0;
}

std::shared_ptr<UserShopSummonData> PlayerShop::GetUserShopSummon(SHOP_SUMMON type) {
    return FindOrAdd(UserShopSummon, &UserShopSummonData::TypeSummon, type);
}

void PlayerShop::SetUserShopSummon(SHOP_SUMMON type, int level, int exp, int adsCount, int adsCoolTime) {
    GetUserShopSummon(type)->SetInfo(level, exp, adsCount, adsCoolTime);
}

void PlayerShop::SetUserShopSummon(SHOP_SUMMON type, int level, int exp, int adsCount, int adsCoolTime,
                                   std::vector<int> rewardList) {
    GetUserShopSummon(type)->SetInfo(level, exp, adsCount, adsCoolTime, std::move(rewardList));
}

void PlayerShop::SetLevelupPackage(int packageIndex, bool isBuy, std::vector<int> rewardList) {
    UserLevelupPackage = {packageIndex, isBuy, std::move(rewardList)};
}

std::shared_ptr<UserTimingPackageData> PlayerShop::GetTimingPackage(int packageIndex) const {
    return OrBlank(FindOffer(*this, packageIndex));
}

// The index is set before the offer joins the collection, so whoever reacts to the addition can
// already identify it.
std::shared_ptr<UserTimingPackageData> PlayerShop::AddTimingPackage(int packageIndex) {
    if (const auto known = FindOffer(*this, packageIndex)) return known;
    const auto offer = std::make_shared<UserTimingPackageData>();
    offer->PackageIndex = packageIndex;
    UserTimingPackage.Add(offer);
    return offer;
}

// The end time has to be in place before the countdown starts. A known offer is reused and started
// again with the new value.
void PlayerShop::SetTimingPackage(int packageIndex, int endTimeSeconds) {
    const auto offer = AddTimingPackage(packageIndex);
    offer->EndTimeSecondsProperty.SetValue(endTimeSeconds);
    offer->EndTimeSecondsProperty.Start();
}

// The season comes first among the parameters but late in the record; the named fields keep these
// neighbouring ints from being mixed up.
void PlayerShop::SetSapphireSummonData(int season, int count, int urSummonCount, int endTimeSeconds,
                                       std::map<TYPE_GRADE, float> dicCharacterProbInfos) {
    UserSapphireSummon = {.Count = count,
                          .URSummonCount = urSummonCount,
                          .EndTimeSeconds = endTimeSeconds,
                          .Season = season,
                          .ProbabilityList = std::move(dicCharacterProbInfos)};
}

void PlayerShop::SetInsideMatkingData(std::vector<int> rewardList) {
    UserInsideMarketing.RewardList = std::move(rewardList);
}

std::shared_ptr<UserBurgerQueenData> PlayerShop::GetBurgerQueenData(TYPE_BURGERQUEEN type) const {
    return OrBlank(Extensions::GetValueOrDefault(UserBurgerQueen, type));
}

// A board already in the map is put back as the same pointer; a blank one becomes a stored entry
// here.
std::shared_ptr<UserBurgerQueenData> PlayerShop::AddBurgerQueenData(TYPE_BURGERQUEEN type) {
    const auto board = GetBurgerQueenData(type);
    board->Type = type;
    return UserBurgerQueen[type] = board;
}

void PlayerShop::SetBurgerQueenData(TYPE_BURGERQUEEN type, int bonusCount, std::map<int, int> rewards,
                                    std::vector<int> bonus) {
    *AddBurgerQueenData(type) = {type, bonusCount, std::move(rewards), std::move(bonus)};
}

// An unknown board reads as a blank one and an unknown index yields the default value, so neither
// lookup adds anything to the maps.
int PlayerShop::GetBurgerQueenRewardCount(TYPE_BURGERQUEEN type, int index) const {
    return Extensions::GetValueOrDefault(GetBurgerQueenData(type)->RewardList, index);
}
