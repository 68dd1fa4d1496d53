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

/// Never the opponent who is waiting already.
Account FindOpponent(Call& call) {
    const auto power = static_cast<double>(call.account.build.power);
    const Value waiting = call.account.arena.opponent.Get("TargetNickname", "");
    std::vector<Account> players = call.store.Neighbours(call.account);
    std::erase_if(players, [&](const Account& player) {
        const auto other = static_cast<double>(player.build.power);
        return player.name == waiting.AsString() || std::max(power, other) > std::min(power, other) * kFairPowerRatio;
    });
    if (players.empty() || !Succeeds(call.random, kRealOpponentChance)) return MakeSparringPartner(call);
    return DrawOne(call.random, players);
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

const Endpoint kGetArena("/v0/user/GetArenaInfo", GetArena,
                         {"WinCount", "BattleCount", "MyTier", "PrevTier", "RetryCount", "RemainSeconds",
                          "SeasonRewardList"});
const Endpoint kBuyFight("/v0/user/ReTryArena", BuyFight, {"BattleCount", "RetryCount", "WinCount", "ConsumeList"});
const Endpoint kMatch("/v0/user/MatchingArenaOrReTry", Match, {"TargetInfo", "ConsumeList"});
const Endpoint kFinishFight("/v0/user/UpdateArena", FinishFight,
                            {"WinCount", "MyTier", "VictoryRewardList", "TierUpRewardList"});

}  // namespace
}  // namespace Backend
