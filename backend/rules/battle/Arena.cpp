#include <numeric>

#include "backend/rules/Draws.h"
#include "backend/rules/GameDay.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Mail.h"
#include "backend/rules/battle/Rivals.h"
#include "backend/rules/growth/Describe.h"
#include "backend/store/Store.h"
#include "tables/rows/Define.h"
#include "tables/rows/RankingTables.h"

namespace Backend {
namespace {

/// Another player makes a fair opponent while neither has more than this many times the other's power.
constexpr double kFairPowerRatio = 1.5;
constexpr double kRealOpponentChance = 0.5;

enum class Retry { Match = -1, BuyFight = 0, Rematch = 1 };
enum class Outcome { Won = 1, Lost = 2 };

Value DescribeOpponent(const Account& opponent) {
    const Build& build = opponent.build;
    Value passives = Value::List();
    AppendPassives(passives, build, build.passives.active);
    return {{"TargetNickname", opponent.name},
            {"TargetCombat", build.power},
            {"TargetTier", opponent.arena.league},
            {"TargetHeroList", DescribeHeroes(opponent)},
            {"TargetHeroLinkList", DescribeLinks(build)},
            {"TargetAbility", DescribeStats(build)},
            {"TargetEquipmenList", DescribeWorn(build)},
            // The fight always applies an opponent's first preset.
            {"TargetAdvancementOptionList", DescribeOptions(build, 0)},
            {"TargetArousalPassiveList", std::move(passives)},
            {"TargetSoulList", DescribePieces(build.souls)}};
}

/// Whether neither power is more than `kFairPowerRatio` times the other.
bool IsFair(double power, std::uint64_t other) {
    const auto theirs = static_cast<double>(other);
    return std::max(power, theirs) <= std::min(power, theirs) * kFairPowerRatio;
}

/// The value nearest `no` for which `holds` is still true, when it holds from `yes` up to some point and not beyond.
template <class Predicate>
std::uint64_t LastHolding(std::uint64_t yes, std::uint64_t no, Predicate holds) {
    while ((yes < no ? no - yes : yes - no) > 1) {
        const std::uint64_t middle = std::midpoint(yes, no);
        (holds(middle) ? yes : no) = middle;
    }
    return yes;
}

/// The powers that are fair against `power`, from the least to the most. Fairness is what `IsFair` computes, so
/// rounding decides the ends as it does for each opponent.
std::pair<std::uint64_t, std::uint64_t> FairPowers(std::uint64_t power) {
    const auto fair = [own = static_cast<double>(power)](std::uint64_t other) { return IsFair(own, other); };
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    return {fair(0) ? 0 : LastHolding(power, 0, fair), fair(kMost) ? kMost : LastHolding(power, kMost, fair)};
}

/// The id of the account whose name is `name`, 0 when there is none.
int IdOfPlayer(Call& call, const std::string& name) {
    const std::optional<Account> player = call.store.FindByName(name, call.account.region);
    return player && player->name == name ? player->id : 0;
}

/// Never the opponent who is waiting already.
Account FindOpponent(Call& call) {
    const auto [least, most] = FairPowers(call.account.build.power);
    const std::array without{call.account.id,
                             IdOfPlayer(call, call.account.arena.opponent.Get("TargetNickname", "").AsString())};
    Standings& standings = call.store.Boards();
    const std::int64_t fair = standings.CountByPower(call.account.region, least, most, without);
    if (fair == 0 || !Succeeds(call.random, kRealOpponentChance)) return MakeSparringPartner(call);
    const auto place = static_cast<std::int64_t>(DrawIndex(call.random, static_cast<std::size_t>(fair)));
    return call.store.FindById(standings.AccountByPower(call.account.region, least, most, without, place)).value();
}

/// 0 means that there is no limit.
int RefillLimit() {
    return Zun::Define::Int("arena_retry_count");
}

void ReplyWithCounters(Call& call) {
    const ArenaProgress& arena = call.account.arena;
    call.reply.Merge({{"WinCount", arena.leagueWins},
                      {"MyTier", arena.league},
                      {"BattleCount", arena.fightsLeft},
                      {"RetryCount", std::max(0, RefillLimit() - arena.refillsToday)},
                      {"ConsumeList", ToValue(call.totals)}});
}

void GetArena(Call& call) {
    ArenaProgress& arena = call.account.arena;
    ReplyWithCounters(call);
    call.reply.Set("PrevTier", arena.previousLeague);
    call.reply.Set("RemainSeconds", SecondsUntil(Season::At(call.now, Tuning::kArenaSeasonDays).end, call.now));
    if (!arena.unannouncedLeagueRewards.empty())
        call.reply.Set("SeasonRewardList", ToValue(std::exchange(arena.unannouncedLeagueRewards, {})));
}

void BuyFight(Call& call) {
    ArenaProgress& arena = call.account.arena;
    call.params.Enum("ReTryType", Retry::BuyFight, Retry::BuyFight);
    Require(RefillLimit() == 0 || arena.refillsToday < RefillLimit(), Result::NOT_ENOUGH_ARENA_RETRY);
    Spend(call, Goods(TYPE_GOODS::SAPPHIRE, Zun::Define::Count("arena_retry_value")));
    ++arena.refillsToday;
    ++arena.fightsLeft;
    ReplyWithCounters(call);
}

/// An opponent stays until it is fought or paid away, so reopening the screen is no free re-roll.
void Match(Call& call) {
    ArenaProgress& arena = call.account.arena;
    const bool rematch = call.params.Enum("ReTryType", Retry::Match, Retry::Rematch) == Retry::Rematch;
    Require(arena.fightsLeft > 0, Result::CANNOT_ARENA_MATCH);
    if (rematch) Spend(call, Goods(TYPE_GOODS::RUBY, Zun::Define::Count("arena_rematch_value")));
    if (rematch || arena.opponent.IsNull()) arena.opponent = DescribeOpponent(FindOpponent(call));
    call.reply.Set("TargetInfo", arena.opponent).Set("ConsumeList", ToValue(call.totals));
}

void MailAndShow(Call& call, const char* replyKey, const char* postTitle, const Stacks& rewards) {
    SendPost(call, postTitle, rewards);
    call.reply.Set(replyKey, ToValue(rewards));
}

void Win(Call& call) {
    ArenaProgress& arena = call.account.arena;
    const auto& leagues = GetTable<Zun::Arena>();
    ++arena.seasonWins;
    ++arena.leagueWins;
    MailAndShow(call, "VictoryRewardList", "post_title_arena_victory",
                ToStacks(leagues.GetData(arena.league).WinRewards()));

    const Zun::ArenaData* next = leagues.Find(arena.league + 1);
    if (!next || arena.leagueWins < Zun::Define::Int("arena_promotion_count")) return;
    arena.league = next->idx;
    arena.leagueWins = 0;
    MailAndShow(call, "TierUpRewardList", "post_title_arena_promotion", ToStacks(next->PromotionRewards()));
}

void FinishFight(Call& call) {
    ArenaProgress& arena = call.account.arena;
    const Outcome outcome = call.params.Enum("Win", Outcome::Won, Outcome::Lost);
    call.params.Int("PlayTime", 0, Tuning::kDay);
    Require(!arena.opponent.IsNull() && arena.fightsLeft > 0, Result::CANNOT_ARENA_BATTLE);
    arena.opponent = nullptr;
    --arena.fightsLeft;
    if (outcome == Outcome::Won)
        Win(call);
    else
        ++arena.seasonLosses;
    ReplyWithCounters(call);
}

const Endpoint kGetArena(Api::Named("GetArenaInfo"), GetArena);
const Endpoint kBuyFight(Api::Named("ReTryArena"), BuyFight);
const Endpoint kMatch(Api::Named("MatchingArenaOrReTry"), Match);
const Endpoint kFinishFight(Api::Named("UpdateArena"), FinishFight);

}  // namespace
}  // namespace Backend
