#include "backend/rules/Events.h"
#include "backend/rules/GameDay.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/shop/SapphireSummon.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SummonTables.h"

namespace Backend {
namespace {

using Config::SHOP_SUMMON;

/// The ItemRandom group whose rows 1 to 4 are the chances of an equipment's step, the last digit of its index.
constexpr int kStepGroup = 2;
constexpr int kSteps = 4;
constexpr int kStepBase = 10;
constexpr std::size_t kPriceButtons = 4;

bool IsEquipment(SHOP_SUMMON kind) {
    return kind >= SHOP_SUMMON::WEAPON && kind <= SHOP_SUMMON::ACCESSORLES;
}

SHOP_SUMMON ReadKind(const Call& call) {
    return call.params.Enum("Type", SHOP_SUMMON::CHARACTER, SHOP_SUMMON::SAPPHIRE);
}

/// The season of a summon that is an event, which must be running; 0 for the others.
int RequireSeason(const Call& call, SHOP_SUMMON kind) {
    if (kind != SHOP_SUMMON::PICKUP && kind != SHOP_SUMMON::SAPPHIRE) return 0;
    const auto event = FindEvent(
        call, kind == SHOP_SUMMON::PICKUP ? TYPE_EVENT::PICKUP_SUMMON_EVENT : TYPE_EVENT::SAPPHIRE_SUMMON_EVENT);
    Require(event.has_value(), Result::NOT_SEASON_TIME);
    return event->SummonSeason();
}

const Zun::SummonLevelData& LevelRow(SHOP_SUMMON kind, const SummonProgress& progress) {
    return Require(GetTable<Zun::SummonLevel>().Find({progress.level, ToInt(kind)}), Result::EMPTY_SUMMON);
}

Value DescribeSummon(const Call& call, SHOP_SUMMON kind) {
    const SummonProgress progress = ValueOr(call.account.summons, kind);
    return {{"Type", kind},
            {"Level", progress.level},
            {"Exp", progress.exp},
            {"AdsCount", progress.adsToday},
            {"AdsCoolTimeSeconds", SecondsUntil(progress.nextAd, call.now)},
            {"RewardList", Value::ListOf(progress.claimedLevels)}};
}

void GetSummons(Call& call) {
    Value list = Value::List();
    // The game adds the two event summons itself, from the event list.
    for (const auto kind :
         {SHOP_SUMMON::CHARACTER, SHOP_SUMMON::WEAPON, SHOP_SUMMON::ARMOR, SHOP_SUMMON::ACCESSORLES, SHOP_SUMMON::SOUL})
        list.Add(DescribeSummon(call, kind));
    call.reply.Set("SummonList", std::move(list));
}

/// Returns how many pulls the ad is worth.
int PayWithAd(Call& call, SHOP_SUMMON kind, const Zun::SummonCostData& costs) {
    SummonProgress& progress = call.account.summons[kind];
    Require(progress.adsToday < costs.free_value, Result::MAX_SUMMON_ADS_COUNT);
    // The game's countdown runs out a second early.
    Require(progress.nextAd <= call.now + 1, Result::ADS_COOLTIME);
    ++progress.adsToday;
    progress.nextAd = call.now + Tuning::kSummonAdCooldownSeconds;
    CountTask(call.account, TYPE_QUEST::AD_VIEW);
    return LevelRow(kind, progress).free_summon;
}

/// The pulls that each of the shop's price buttons buys.
int PullsOfButton(std::size_t button) {
    return Zun::Define::Int("summon_cnt" + std::to_string(button + 1));
}

int ListPrice(const Zun::SummonCostData& costs, int pulls) {
    const std::array<int, kPriceButtons> prices{costs.cost1, costs.cost2, costs.cost3, costs.cost4};
    for (std::size_t button = 0; button < prices.size(); ++button)
        if (prices[button] > 0 && pulls == PullsOfButton(button)) return prices[button];
    throw Refusal{Result::EMPTY_SUMMON};
}

/// What the largest button buys: no request may ask for more, whatever else it is paid with.
int MostPullsAtOnce() {
    int most = 1;
    for (std::size_t button = 0; button < kPriceButtons; ++button) most = std::max(most, PullsOfButton(button));
    return most;
}

void PayForPulls(Call& call, SHOP_SUMMON kind, const Zun::SummonCostData& costs, int pulls) {
    const bool isSapphire = kind == SHOP_SUMMON::SAPPHIRE;
    const Stack ticket = Item(Config::SAPPHIRE_SUMMON_TICKET_IDX, 1);
    if (isSapphire && pulls == Zun::Define::Int("summon_cnt2") && Held(call.account, ticket.type, ticket.index) > 0)
        return Spend(call, ticket);
    const int price = ListPrice(costs, pulls);
    const int discount = Saturate<int>(EventValue(call, TYPE_EVENT::SUMMON_DISCOUNT, 0) * static_cast<float>(price));
    Spend(call, Goods(isSapphire ? TYPE_GOODS::SAPPHIRE : TYPE_GOODS::RUBY, std::max(0, price - discount)));
}

Stack PullPickup(Random& random, int season) {
    return DrawListed(random, GetTable<Zun::PickupEvent>().DataList(),
                      [season](const Zun::PickupEventData& row) { return row.season_idx == season; });
}

/// The level's pool decides the grade, and a second draw the step within it.
Stack PullEquipment(Random& random, int pool) {
    Stack piece = DrawFromGroup(random, pool);
    std::vector<double> chances;
    for (int step = 1; step <= kSteps; ++step)
        chances.push_back(GetTable<Zun::ItemRandom>().GetData({kStepGroup, step}).i_prob);
    piece.index = piece.index / kStepBase * kStepBase + static_cast<int>(DrawWeighted(random, chances)) + 1;
    return piece;
}

Stack Pull(Call& call, SHOP_SUMMON kind, int season) {
    const SummonProgress& progress = call.account.summons[kind];
    if (kind == SHOP_SUMMON::PICKUP) return PullPickup(call.random, season);
    if (kind == SHOP_SUMMON::SAPPHIRE) return PullSapphire(call, season);
    // The tutorial goes on to link this hero.
    if (kind == SHOP_SUMMON::CHARACTER && progress.pulls == 0) return {TYPE_ITEM::CARD, Tuning::kFirstSummonedHero, 1};
    const int pool = LevelRow(kind, progress).summon_id;
    return IsEquipment(kind) ? PullEquipment(call.random, pool) : DrawFromGroup(call.random, pool);
}

void CountPull(Account& account, SHOP_SUMMON kind) {
    SummonProgress& progress = account.summons[kind];
    progress.pulls = SaturatingAdd(progress.pulls, 1);
    if (kind == SHOP_SUMMON::SOUL) return;
    CountTask(account, IsEquipment(kind) ? TYPE_QUEST::EQUIPMENT_SUMMON : TYPE_QUEST::CHARACTER_SUMMON);

    if (!IsEquipment(kind) || !GetTable<Zun::SummonLevel>().Find({progress.level + 1, ToInt(kind)})) return;
    if (++progress.exp < LevelRow(kind, progress).exp) return;
    progress.exp = 0;
    ++progress.level;
    CountTask(account, TYPE_QUEST::EQUIPMENT_SUMMON_TOTAL_LEVEL);
}

void Summon(Call& call) {
    const SHOP_SUMMON kind = ReadKind(call);
    const int season = RequireSeason(call, kind);
    const auto& costs = Require(GetTable<Zun::SummonCost>().Find(ToInt(kind)), Result::EMPTY_SUMMON);
    int pulls = call.params.Int("Count", 1, MostPullsAtOnce());
    if (call.params.Flag("IsAds"))
        pulls = PayWithAd(call, kind, costs);
    else
        PayForPulls(call, kind, costs, pulls);

    // Giving each pull on its own makes one entry for each, which is what the result screen reveals.
    for (int pull = 0; pull < pulls; ++pull) {
        Give(call, {Pull(call, kind, season)});
        CountPull(call.account, kind);
    }
    call.reply.Set("SummonInfo", DescribeSummon(call, kind));
}

/// The first choice is the level's first reward slot, and the second choice is the other four.
void ClaimLevelReward(Call& call) {
    const SHOP_SUMMON kind = ReadKind(call);
    const auto& row =
        Require(GetTable<Zun::SummonLevel>().Find({call.params.Int("Level"), ToInt(kind)}), Result::EMPTY_SUMMON);
    const int choice = call.params.Int("Index", 1, row.level_reward_type);
    SummonProgress& progress = call.account.summons[kind];
    Require(row.level <= progress.level, Result::NOT_CONDITION);
    Require(progress.claimedLevels.insert(row.level).second, Result::ALREADY_REWARD);
    const auto rewards = row.Rewards();
    const std::span<const Zun::RewardSlot> slots(rewards);
    Give(call, ToStacks(choice == 1 ? slots.first(1) : slots.subspan(1)));
}

const Endpoint kGetSummons(Api::Named("GetUserSummonDataList"), GetSummons);
const Endpoint kSummon(Api::Named("SummonShop"), Summon);
const Endpoint kClaimLevelReward(Api::Named("SelectSummonShopReward"), ClaimLevelReward);

}  // namespace
}  // namespace Backend
