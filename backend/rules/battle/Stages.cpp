#include "backend/rules/battle/Stages.h"

#include "backend/rules/Buffs.h"
#include "backend/rules/Events.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/shop/TradeEvent.h"
#include "battle/formulas/BattleRelated.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"
#include "tables/rows/StageTables.h"

namespace Backend {
namespace {

constexpr int kMaxKillsPerReport = 1000;
/// Lost reports are not sent again, so the game may be further on than we know: by one stage for each this many
/// seconds of silence, up to a limit.
constexpr int kShortestStageSeconds = 10;
constexpr int kMaxUnreportedStages = 20;

/// A stage's kills are reported in batches, and a dungeon's only at the end of the run.
constexpr int kReportsPerStage = 4;
constexpr Moment kFastestKillsPerSecond = 5;
constexpr Moment kLongestRunKills = 100;
/// Kills are paid no faster than the game can make them: the allowance grows at the fastest pace up to what a run
/// may hold back, so a report after a silence of any length is paid in full, and a burst of reports is not.
constexpr Moment kMostHeldKills = kLongestRunKills;

struct KillBonuses {
    float gold;
    float exp;
    float drops;
};

const Zun::BattleStageData& RowOf(StageId stage) {
    return Require(GetTable<Zun::BattleStage>().Find({stage.chapter, stage.stage}), Result::FAILE);
}

int KillsToClear(StageId stage) {
    return RowOf(stage).clear_cnt;
}

/// The stage `steps` after `stage`, or the last of the game.
StageId After(StageId stage, int steps = 1) {
    const auto& rows = GetTable<Zun::BattleStage>().DataList();
    const Zun::BattleStageData& row = rows[std::min(&RowOf(stage) - rows.data() + steps, std::ssize(rows) - 1)];
    return {row.chapter, row.stage};
}

StageId ReadStage(const Call& call) {
    const Zun::BattleStageData& row = RowOf({call.params.Int("Chapter"), call.params.Int("Stage")});
    return {row.chapter, row.stage};
}

int Allowance(const StageProgress& progress, Moment now) {
    const Moment grown = std::max<Moment>(0, now - progress.allowanceAt) * kFastestKillsPerSecond;
    return static_cast<int>(std::min(progress.allowance + grown, kMostHeldKills));
}

/// The kills that the game can have made since the last report, however long ago it was.
int SilentKills(const StageProgress& progress, Moment now) {
    return Saturate<int>(std::max<Moment>(0, now - progress.lastReport) * kFastestKillsPerSecond);
}

void UseAllowance(StageProgress& progress, Moment now, int kills) {
    progress.allowance = Allowance(progress, now) - kills;
    progress.allowanceAt = now;
}

/// The kills of the stages that the game must have cleared, unreported, to be playing `stage`.
int KillsPassedOver(const StageProgress& progress, StageId stage) {
    int kills = 0;
    for (StageId passed = progress.highest; passed < stage; passed = After(passed)) {
        const int reported = passed == progress.current ? progress.kills : 0;
        kills += std::max(0, KillsToClear(passed) - reported);
    }
    return kills;
}

/// Reads the stage that the game says it is playing.
StageId ReadPlayedStage(const Call& call) {
    const StageProgress& progress = call.account.stages;
    const Moment unreported =
        std::clamp<Moment>((call.now - progress.lastReport) / kShortestStageSeconds, 0, kMaxUnreportedStages);
    const StageId stage = ReadStage(call);
    Require(stage <= After(progress.highest, 1 + static_cast<int>(unreported)), Result::NOT_CONDITION);
    return stage;
}

void Enter(Account& account, StageId stage) {
    account.stages.current = stage;
    account.stages.kills = 0;
}

void Reach(Account& account, StageId stage) {
    StageId& highest = account.stages.highest;
    if (stage <= highest) return;
    CountTask(account, TYPE_QUEST::CHAPTER_CLEAR, stage.chapter - highest.chapter);
    highest = stage;
}

/// A dungeon's kills are reported as the stage's too, so only a count that is exactly right proves a clear.
bool IsJustCleared(const StageProgress& progress) {
    return progress.kills == KillsToClear(progress.current);
}

Stacks RollDrops(Call& call, StageId stage, int kills, float bonus) {
    const bool trading = FindEvent(call, TYPE_EVENT::BURGERQUEEN).has_value();
    Stacks drops;
    for (const Zun::DropSlot& slot : RowOf(stage).Drops()) {
        const Stack drop = ToStack(slot.reward);
        if (drop.type == TYPE_ITEM::NONE || (!trading && IsTradeItem(drop))) continue;
        for (int kill = 0; kill < kills; ++kill)
            if (Succeeds(call.random, slot.prob * (1 + bonus))) Gather(drops, drop);
    }
    return drops;
}

void PayForKills(Call& call, StageId stage, int kills, KillBonuses bonuses) {
    const std::uint64_t gold = WithBonus(BattleRelated::BattleStageGoldDrop(stage.chapter, stage.stage), bonuses.gold);
    const std::uint64_t exp = WithBonus(BattleRelated::BattleStageExpDrop(stage.chapter, stage.stage), bonuses.exp);
    Give(call, {Goods(TYPE_GOODS::GOLD, SaturatingMultiply(gold, kills)),
                Goods(TYPE_GOODS::EXP, SaturatingMultiply(exp, kills))});
    Give(call, RollDrops(call, stage, kills, bonuses.drops));
}

/// Takes the kills of a report from the allowance, with those of the stages it passes over, and returns how many of
/// them are paid.
int ClaimKills(Call& call, StageId stage) {
    StageProgress& progress = call.account.stages;
    const int passedOver = KillsPassedOver(progress, stage);
    const int allowance = Allowance(progress, call.now);
    // The stages passed over were played in the silence since the last report, which may hold more of them than the
    // allowance does when reports were lost on the way; the allowance bounds only what is paid.
    Require(passedOver <= std::max(allowance, SilentKills(progress, call.now)), Result::NOT_CONDITION);
    const int reported = call.params.Int("Count", 1, kMaxKillsPerReport);
    const int kills = std::clamp(allowance - passedOver, 0, reported);
    if (kills < reported)
        Log::Warning("Account {} reported {} kills; {} of them came faster than the game can make them",
                     call.account.id, reported, reported - kills);
    UseAllowance(progress, call.now, std::min(allowance, passedOver + kills));
    return kills;
}

void ReportKills(Call& call) {
    Account& account = call.account;
    const StageId stage = ReadPlayedStage(call);
    const int kills = ClaimKills(call, stage);
    if (stage != account.stages.current) Enter(account, stage);
    account.stages.kills = SaturatingAdd(account.stages.kills, kills);
    account.stages.lastReport = call.now;
    Reach(account, IsJustCleared(account.stages) ? After(stage) : stage);

    CountTask(account, TYPE_QUEST::MONSTER_HUNT, kills);
    PayForKills(
        call, stage, kills,
        {CurrentBonus(call, TYPE_BUFF::GOLD_ADD_PER_INCREMENT), CurrentBonus(call, TYPE_BUFF::EXP_ADD_PER_INCREMENT),
         CurrentBonus(call, TYPE_BUFF::ITEM_DROP_PER_INCREMENT)});
}

void ChooseStage(Call& call) {
    const StageProgress& progress = call.account.stages;
    const StageId stage = ReadStage(call);
    const bool isHighestCleared =
        progress.current == progress.highest && progress.kills >= KillsToClear(progress.highest);
    Require(stage <= After(progress.highest, isHighestCleared ? 1 : 0), Result::NOT_CONDITION);
    Enter(call.account, stage);
    Reach(call.account, stage);
    call.reply.Set("Chapter", stage.chapter).Set("Stage", stage.stage);
}

void CollectOfflineRewards(Call& call) {
    const Account& account = call.account;
    const std::int64_t seconds = std::exchange(call.account.presence.awaySeconds, 0);
    const int kills = Saturate<int>(seconds / Tuning::kMinute * RowOf(account.stages.current).offline_value);
    const auto bonus = [&](TYPE_BUFF buff) { return LastingBonus(account.build, buff); };
    PayForKills(call, account.stages.current, kills,
                {bonus(TYPE_BUFF::GOLD_ADD_PER_INCREMENT) + bonus(TYPE_BUFF::OFFLINE_GOLD_EARN_PER_INCREMENT),
                 bonus(TYPE_BUFF::EXP_ADD_PER_INCREMENT), bonus(TYPE_BUFF::ITEM_DROP_PER_INCREMENT)});
    call.reply.Set("OffLineSeconds", seconds);
}

Stack GoldForAd(const Call& call) {
    const StageId stage = ReadPlayedStage(call);
    const std::uint64_t gold = SaturatingMultiply(BattleRelated::BattleStageGoldDrop(stage.chapter, stage.stage),
                                                  Zun::Define::Count("ad_gold_value"));
    return Goods(TYPE_GOODS::GOLD, WithBonus(gold, CurrentBonus(call, TYPE_BUFF::AD_GOLD_EARN_PER_INCREMENT)));
}

void ClaimAdOffer(Call& call) {
    using Config::TYPE_CLIENT_REWARD;
    const auto offer = call.params.Enum("Type", TYPE_CLIENT_REWARD::GOLD, TYPE_CLIENT_REWARD::TICKET);
    const bool isGold = offer == TYPE_CLIENT_REWARD::GOLD;
    int& watched = call.account.adsToday[ToInt(offer)];
    // The game stores the counter from the reply whatever its result.
    call.reply.Set("Type", offer).Set("Count", watched);
    Require(watched < (isGold ? Zun::Define::Int("ad_gold_limit_value") : Tuning::kDailyTicketAds), Result::MAX_BUFF);
    Give(call, {isGold ? GoldForAd(call) : Item(Zun::Define::Int("equip_dungeon_ticket"), 1)});
    CountTask(call.account, TYPE_QUEST::AD_VIEW);
    call.reply.Set("Count", ++watched);
}

const Endpoint kReportKills(Api::Named("Hunter"), ReportKills);
const Endpoint kChooseStage(Api::Named("UpdateHunterStage"), ChooseStage);
const Endpoint kCollectOfflineRewards(Api::Named("GetUserOffLineData"), CollectOfflineRewards);
const Endpoint kClaimAdOffer(Api::Named("ClientReward"), ClaimAdOffer);

}  // namespace

int UnreportedKills(const StageProgress& progress, Moment now) {
    const Moment sinceReport = std::max<Moment>(0, now - progress.lastReport) * kFastestKillsPerSecond;
    return KillsToClear(progress.current) / kReportsPerStage + Saturate<int>(std::min(sinceReport, kLongestRunKills));
}

void ResumeStage(StageProgress& progress, Moment now) {
    if (IsJustCleared(progress)) progress.current = After(progress.current);
    progress.kills = 0;
    progress.lastReport = now;
}

bool MayHaveEnteredNewChapter(const StageProgress& progress) {
    return progress.kills >= KillsToClear(progress.current) &&
           After(progress.current).chapter > progress.highest.chapter;
}

}  // namespace Backend
