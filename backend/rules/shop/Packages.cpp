/*
 * Keeps the level-up packages, the timed offers and the one-time promotion rewards of an account.
 * A level-up package is owned once it has an entry in `levelPackages`, whose set holds the levels
 * already claimed. An offer is an entry in `offers` with its end time, and it counts as open only
 * while that time lies ahead. Ended offers stay in the map, which is how they are kept from
 * opening twice.
 */
#include "backend/rules/shop/Packages.h"

#include "backend/rules/GameDay.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/ShopTables.h"

namespace Backend {
namespace {

using Config::TYPE_PACKAGE;

Value DescribeOpenOffers(const Call& call) {
    Value list = Value::List();
    for (const auto& [index, end] : call.account.offers)
        if (end > call.now) list.Add({{"PackageIndex", index}, {"EndTimeSeconds", SecondsUntil(end, call.now)}});
    return list;
}

void GetOffers(Call& call) {
    call.reply.Set("PackageList", DescribeOpenOffers(call));
}

void GetLevelPackage(Call& call) {
    const int package = CurrentLevelPackage(call.account);
    call.reply.Merge({{"PackageIndex", package},
                      {"Is_Buy", call.account.levelPackages.contains(package)},
                      {"RewardList", Value::ListOf(ValueOr(call.account.levelPackages, package))}});
}

// Any owned package may be claimed from, not just the current one. The level is checked before the
// insert, so a step that is still out of reach is not marked as claimed.
void ClaimLevelReward(Call& call) {
    const int package = call.params.Int("PackageIndex");
    call.reply.Set("PackageIndex", package);
    const auto& step =
        Require(GetTable<Zun::LevelupPackage>().Find({package, call.params.Int("Level")}), Result::EMPTY_RESOURCE);
    std::set<int>& claimed = RequireIn(call.account.levelPackages, package, Result::NOT_BUY_PACKAGE);
    Require(call.account.build.level >= step.level, Result::NOT_PACKAGE_LIMIT_LEVEL);
    Require(claimed.insert(step.level).second, Result::ALREADY_REWARD);
    Give(call, ToStacks(step.Rewards()));
}

void GetPromotions(Call& call) {
    call.reply.Set("RewardList", Value::ListOf(call.account.promotions));
}

void ClaimPromotion(Call& call) {
    const auto& banner =
        Require(GetTable<Zun::InsideMarketing>().Find(call.params.Int("Index")), Result::EMPTY_RESOURCE);
    // Claims are remembered by the banner's `order`, not by the index requested, and
    // `GetPromotions` lists those same values.
    Require(call.account.promotions.insert(banner.order).second, Result::ALREADY_REWARD);
    Give(call, {ToStack({banner.type, banner.idx, banner.cnt})});
}

const Endpoint kGetOffers(Api::Named("GetTimingPackageData"), GetOffers);
const Endpoint kGetLevelPackage(Api::Named("GetLevelUPPackageList"), GetLevelPackage);
const Endpoint kClaimLevelReward(Api::Named("RewardLevelUPPackage"), ClaimLevelReward);
const Endpoint kGetPromotions(Api::Named("GetInsideMarketingInfo"), GetPromotions);
const Endpoint kClaimPromotion(Api::Named("RewardInsideMarketing"), ClaimPromotion);

}  // namespace

// Unlocking a package again keeps the levels already claimed, because `try_emplace` leaves an
// existing entry alone.
void UnlockPackage(Account& account, int package) {
    // The game knows ad removal by its product being sold out.
    if (package != ToInt(TYPE_PACKAGE::AD_SKIP)) account.levelPackages.try_emplace(package);
}

// An unowned first package has no claims, so it is the one returned. With five steps, four claims
// still give the first package and the fifth claim moves on to the second, which then stays
// current even when fully claimed.
int CurrentLevelPackage(const Account& account) {
    constexpr int kFirst = ToInt(TYPE_PACKAGE::LV_UP_01);
    const auto steps =
        std::ranges::count(GetTable<Zun::LevelupPackage>().DataList(), kFirst, &Zun::LevelupPackageData::idx);
    return std::ssize(ValueOr(account.levelPackages, kFirst)) < steps ? kFirst : ToInt(TYPE_PACKAGE::LV_UP_02);
}

// The open offers are counted again for each row, so those opened earlier in the loop use up room
// as well. An offer that was made before is neither extended nor reopened.
void MakeOffersForHero(Call& call, int hero) {
    for (const Zun::TimingPackageData& row : GetTable<Zun::TimingPackage>().DataList())
        if (row.condition1 == hero && DescribeOpenOffers(call).Size() < Tuning::kMaxTimedOffers)
            call.account.offers.try_emplace(row.idx, call.now + Moment{row.end_time} * Tuning::kMinute);
}

}  // namespace Backend
