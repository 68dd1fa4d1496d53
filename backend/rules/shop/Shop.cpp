/*
 * Lists the products of a shop category and carries out purchases. `Buy` checks that the product
 * is on sale and within its limit, takes payment, records the purchase, delivers the rewards and
 * replies with the refreshed shelf. Limits are kept as a count with the period it belongs to, so
 * nothing has to be cleared when a day, week or month ends. Timed offers share the purchase path
 * but take their end time from the account's `offers` and never appear on the shelf.
 */
#include "backend/rules/GameDay.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/account/Mail.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/shop/Packages.h"
#include "backend/store/Store.h"
#include "engine/core/DateTime.h"
#include "tables/rows/ShopTables.h"

namespace Backend {
namespace {

using Config::BUY_SHOP_PLATFORM;
using Config::SHOP_PRICE_DIVISION;

/// How the desktop store, which charges nothing, marks its receipts.
constexpr std::string_view kDesktopPackageName = "gorvane";
constexpr std::string_view kDesktopSignature = "desktop-store";

/// The game enables a product only while some purchases are left, even when it has no limit.
constexpr int kUnlimited = 9999;
constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;

enum class Reset { Never, Daily, Weekly, Monthly };

/// Numbers the periods of the product's purchase limit.
int LimitPeriod(const Call& call, const Zun::ShopData& product) {
    const int today = call.account.presence.day;
    switch (static_cast<Reset>(product.reset_type)) {
        case Reset::Daily: return today;
        case Reset::Weekly: return today / kDaysPerWeek;
        case Reset::Monthly: {
            const DateTime date = DateTime::FromUnixSeconds(StartOfGameDay(today)).ToLocalTime();
            return date.Year() * kMonthsPerYear + date.Month();
        }
        default: return 0;
    }
}

// A count stored in another period reads as 0, which is what resets the limit.
int TimesBought(const Call& call, const Zun::ShopData& product) {
    const Purchases purchases = ValueOr(call.account.purchases, product.idx);
    return purchases.period == LimitPeriod(call, product) ? purchases.count : 0;
}

// A `sell_count` of 0 means no limit. Otherwise a limit of 3 with one purchase this period leaves
// 2, and the result never drops below 0.
int PurchasesLeft(const Call& call, const Zun::ShopData& product) {
    return product.sell_count == 0 ? kUnlimited : std::max(0, product.sell_count - TimesBought(call, product));
}

bool IsTimedOffer(const Zun::ShopData& product) {
    return GetTable<Zun::TimingPackage>().Find(product.idx) != nullptr;
}

// For a timed offer the account's own end time decides and the product's dates are ignored. For
// other products the dates apply only if both can be parsed, with the start included and the end
// excluded.
bool IsOnSale(const Call& call, const Zun::ShopData& product) {
    if (product.sale != 1) return false;
    if (IsTimedOffer(product)) return ValueOr(call.account.offers, product.idx) > call.now;
    const auto start = DateTime::TryParse(product.start_date);
    const auto end = DateTime::TryParse(product.end_date);
    const DateTime now = DateTime::FromUnixSeconds(call.now).ToLocalTime();
    return !start || !end || (*start <= now && now < *end);
}

// Sold-out products stay listed, with a count of 0.
void ReplyWithShelf(Call& call, int category) {
    Value list = Value::List();
    for (const Zun::ShopData& product : GetTable<Zun::Shop>().DataList())
        if (product.category == category && !IsTimedOffer(product) && IsOnSale(call, product))
            list.Add({{"Index", product.idx}, {"Count", PurchasesLeft(call, product)}});
    call.reply.Set("Category", category).Set("ShopList", std::move(list));
}

void GetShelf(Call& call) {
    ReplyWithShelf(call, call.params.Int("Category", 0, ToInt(Config::SHOP_CATEGORY::END) - 1));
}

void RedeemReceipt(Call& call, const Zun::ShopData& product) {
    const Params& receipt = call.params;
    Require(receipt.Int("Platform") == ToInt(BUY_SHOP_PLATFORM::AOS) &&
                receipt.Text("PackageName") == kDesktopPackageName && receipt.Text("Signature") == kDesktopSignature &&
                receipt.Text("ProductId") == product.billcode_aos && !receipt.Text("OrderId").empty(),
            Result::NOT_CORRECT_PURCHASE);
    // Redeemed last, so a receipt that fails the checks above does not use up its order id. An id
    // that was redeemed before is refused.
    Require(call.store.RedeemOrder(receipt.Text("OrderId")), Result::ALREADY_PURCHASE);
}

void Pay(Call& call, const Zun::ShopData& product) {
    const auto division = static_cast<SHOP_PRICE_DIVISION>(product.price_division);
    if (division == SHOP_PRICE_DIVISION::INAPP) return RedeemReceipt(call, product);
    // Everything not sold in-app must say so in the request, whether it costs an ad view or items.
    Require(call.params.Int("Platform") == ToInt(BUY_SHOP_PLATFORM::NOT_INAPP), Result::NOT_CORRECT_PURCHASE);
    if (division == SHOP_PRICE_DIVISION::AD) return CountTask(call.account, TYPE_QUEST::AD_VIEW);
    Spend(call, ToStack({product.price_type, product.price_idx, product.price_value}));
}

/// The game rereads buffs and packages straight after a purchase, so those take effect now and the rest is mailed.
void Deliver(Call& call, const Zun::ShopData& product) {
    Stacks mailed;
    for (const Stack& reward : ToStacks(product.Rewards())) {
        if (reward.type == TYPE_ITEM::PACKAGE && reward.index != ToInt(Config::TYPE_PACKAGE::AD_SKIP)) {
            // An owned level-up package cannot be bought again, and the second is sold only once
            // every step of the first has been claimed. Ad removal is exempt because it is never
            // recorded in `levelPackages`.
            Require(!call.account.levelPackages.contains(reward.index), Result::MAX_BUY_SHOP);
            Require(reward.index == CurrentLevelPackage(call.account), Result::NOT_CONDITION);
        }
        if (reward.type == TYPE_ITEM::PACKAGE || reward.type == TYPE_ITEM::BUFF)
            Give(call, {reward});
        else
            mailed.push_back(reward);
    }
    SendPost(call, "post_title_purchase", std::move(mailed));
}

void Buy(Call& call) {
    const Zun::ShopData& product =
        Require(GetTable<Zun::Shop>().Find(call.params.Int("Index")), Result::EMPTY_RESOURCE);
    call.reply.Set("Category", product.category);
    Require(IsOnSale(call, product), Result::EMPTY_RESOURCE);
    Require(PurchasesLeft(call, product) > 0, Result::MAX_BUY_SHOP);
    Pay(call, product);
    // Period and count are written together, so the first purchase of a new period stores 1
    // whatever the old count was.
    call.account.purchases[product.idx] = {LimitPeriod(call, product), TimesBought(call, product) + 1};
    // An offer is open only while its end is later than now, so this closes it at once. The entry
    // is kept rather than erased, because `MakeOffersForHero` would otherwise be able to open the
    // offer again.
    if (IsTimedOffer(product)) call.account.offers[product.idx] = call.now;
    Deliver(call, product);
    // Comes last so that the counts include this purchase.
    ReplyWithShelf(call, product.category);
}

const Endpoint kGetShelf(Api::Named("GetUserShopDataList"), GetShelf);
const Endpoint kBuy(Api::Named("BuyUserShop"), Buy);

}  // namespace
}  // namespace Backend
