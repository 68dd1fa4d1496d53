#include "backend/rules/battle/Stages.h"

#include "backend/rules/Buffs.h"
#include "backend/rules/Events.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/growth/PowerCeiling.h"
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
/// seconds of silence, however long. The strongest hero needs more than that for a stage: the walk through the portal,
/// the banner and the boss's entrance alone take most of it.
constexpr Moment kShortestStageSeconds = 10;

/// A stage's kills are reported in batches, and a dungeon's only at the end of the run.
constexpr int kReportsPerStage = 4;
/// More than the game can make: the strongest hero kills about three a second where monsters come fastest.
constexpr Moment kFastestKillsPerSecond = 5;
constexpr int kLongestRunKills = 100;
/// Kills are paid no faster than the game can make them: the allowance grows at the fastest pace up to what a run
/// may hold back, so a report after a silence of any length is paid in full, and a burst of reports is not.
constexpr int kMostHeldKills = kLongestRunKills;
/// A stage is sized for a hero of its recommended power. Past the first chapter, whose stages are sized for a new hero
/// and which a hero of a sixth of that power clears, the weakest hero that beats a boss has about half of it; no hero
/// clears a stage that asks for this many times the most that its build can give.
constexpr std::uint64_t kPowerReach = 10;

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
    return GrownAllowance(progress.allowance, progress.allowanceAt, now, kMostHeldKills);
}

/// Of `claimableAway`, the time away that a report could still take back, what was counted before the allowance was
/// last taken from, as far as the moment `heardFrom` tells: the kills that the allowance holds back for that time.
int KillsHeldForAway(const StageProgress& progress, Moment heardFrom, Moment claimableAway) {
    return KillsIn(claimableAway - std::clamp<Moment>(heardFrom - progress.allowanceAt, 0, claimableAway));
}

Moment Silence(const StageProgress& progress, Moment now) {
    return std::max<Moment>(0, now - progress.lastReport);
}

/// The kills still missing on `stage` for it to be cleared.
int KillsLeftOn(const StageProgress& progress, StageId stage) {
    const int reported = stage == progress.current ? progress.kills : 0;
    return std::max(0, KillsToClear(stage) - reported);
}

/// The kills of the stages that the game must have cleared, unreported, to be playing `stage`.
int KillsPassedOver(const StageProgress& progress, StageId stage) {
    int kills = 0;
    for (StageId passed = progress.highest; passed < stage; passed = After(passed))
        kills += KillsLeftOn(progress, passed);
    return kills;
}

/// Whether a hero whose build gives at most `power` can have cleared `stage`.
bool CouldClear(StageId stage, std::uint64_t power) {
    return RowOf(stage).power <= SaturatingMultiply(power, kPowerReach);
}

/// The furthest stage that the game can be playing: it may have cleared, in the silence since the last report, as
/// many stages as that silence has time for, and their kills too, as long as its hero could clear each of them. The
/// first two grow with the silence without end, so a game whose reports were lost for any time is always believed
/// once they arrive again.
StageId FurthestReachable(const Account& account, Moment now) {
    const StageProgress& progress = account.stages;
    const Moment silence = Silence(progress, now);
    const int kills = std::max(Allowance(progress, now), KillsIn(silence));
    const std::uint64_t power = HighestPower(account.build);
    StageId furthest = progress.highest;
    int passedOver = 0;
    for (Moment stages = 1 + silence / kShortestStageSeconds; stages > 0; --stages) {
        const StageId next = After(furthest);
        passedOver += KillsLeftOn(progress, furthest);
        if (next == furthest || passedOver > kills || !CouldClear(furthest, power)) break;
        furthest = next;
    }
    return furthest;
}

/// Reads the stage that the game says it is playing. A game that cannot have come that far is taken to be on the
/// furthest stage that it can have reached, and goes on from there when it starts again; it is never refused, so
/// that a report that is not believed does not keep the next one from being believed.
StageId ReadPlayedStage(const Call& call) {
    const StageId stage = ReadStage(call);
    const StageId furthest = FurthestReachable(call.account, call.now);
    if (stage <= furthest) return stage;
    Log::Warning("Account {} reported from stage {}-{}, beyond {}-{}, the furthest that it can have reached",
                 call.account.id, stage.chapter, stage.stage, furthest.chapter, furthest.stage);
    return furthest;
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
    // The stages passed over were played in the silence since the last report. What they leave of it may be paid, up
    // to the allowance; a short silence leaves nothing, and then they take their kills from the allowance itself.
    const int payable =
        std::max({0, allowance - passedOver, std::min(allowance, KillsIn(Silence(progress, call.now)) - passedOver)});
    const int reported = call.params.Int("Count", 1, kMaxKillsPerReport);
    const int kills = std::min(payable, reported);
    if (kills < reported)
        Log::Warning("Account {} reported {} kills; {} of them came faster than the game can make them",
                     call.account.id, reported, reported - kills);
    progress.allowance = payable - kills;
    progress.allowanceAt = call.now;
    return kills;
}

/// The least time in which the game can make `kills`.
Moment SecondsOfKills(int kills) {
    return (Moment{kills} + kFastestKillsPerSecond - 1) / kFastestKillsPerSecond;
}

/// How many stages `to` lies beyond `from`.
int StagesBetween(StageId from, StageId to) {
    return from < to ? static_cast<int>(&RowOf(to) - &RowOf(from)) : 0;
}

/// A report that claims the silence since the one before as play takes it back from the time away counted in it, as
/// much as the stages and kills that it claims take: no second is paid twice.
void TakeBackTimeAway(Call& call, StageId stage, int kills) {
    Account& account = call.account;
    const int passedOver = KillsPassedOver(account.stages, stage);
    const Moment claimed = std::max<Moment>(StagesBetween(account.stages.highest, stage) * kShortestStageSeconds,
                                            SecondsOfKills(passedOver + kills));
    Presence& presence = account.presence;
    Moment takenBack = std::min(claimed, presence.awaySinceReport);
    const Moment stillAway = presence.awaySinceReport - takenBack;
    const auto takeBack = [&](std::int64_t& seconds) {
        const Moment taken = std::min(takenBack, seconds);
        seconds -= taken;
        takenBack -= taken;
    };
    // The latest time away first: the silence since the last report is the end of it.
    takeBack(presence.awaySeconds);
    auto& earlier = presence.earlierAway;
    while (takenBack > 0 && !earlier.empty()) {
        takeBack(earlier.back().seconds);
        if (earlier.back().seconds == 0) earlier.pop_back();
    }
    // The kills that the allowance still holds back may be ones of the time that stays paid as time away, so the next
    // report that claims them takes that time back as this one did, as far as they go.
    presence.awaySinceReport = std::min(stillAway, SecondsOfKills(account.stages.allowance));
}

void ReportKills(Call& call) {
    Account& account = call.account;
    const StageId stage = ReadPlayedStage(call);
    const int kills = ClaimKills(call, stage);
    TakeBackTimeAway(call, stage, kills);
    if (stage != account.stages.current) Enter(account, stage);
    account.stages.kills = SaturatingAdd(account.stages.kills, kills);
    account.stages.lastReport = call.now;
    Reach(account, IsJustCleared(account.stages) ? After(stage) : stage);

    CountTask(account, TYPE_QUEST::MONSTER_HUNT, kills);
    call.played = kills > 0;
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

/// Pays each part of the time away on the stage where it began. A silence since the last report that is paid so can
/// be claimed by no report: the next one is believed, and its kills allowed, only for the time after this.
void CollectOfflineRewards(Call& call) {
    Account& account = call.account;
    Presence& presence = account.presence;
    std::vector<AwayPart> parts = std::exchange(presence.earlierAway, {});
    parts.push_back({presence.awayStage.chapter == 0 ? account.stages.current : presence.awayStage,
                     std::exchange(presence.awaySeconds, 0)});
    presence.awayStage = {0, 0};
    if (const Moment claimable = std::exchange(presence.awaySinceReport, 0); claimable > 0) {
        // No report takes back time away once it is paid: the allowance grows none for the time since the last report,
        // and keeps none of the kills that it held back for time away counted before it.
        const int heldForAway = KillsHeldForAway(account.stages, call.now, claimable);
        account.stages.allowance = std::max(0, Allowance(account.stages, account.stages.lastReport) - heldForAway);
        account.stages.lastReport = account.stages.allowanceAt = call.now;
    }
    const auto bonus = [&](TYPE_BUFF buff) { return LastingBonus(account.build, buff); };
    const KillBonuses bonuses{
        bonus(TYPE_BUFF::GOLD_ADD_PER_INCREMENT) + bonus(TYPE_BUFF::OFFLINE_GOLD_EARN_PER_INCREMENT),
        bonus(TYPE_BUFF::EXP_ADD_PER_INCREMENT), bonus(TYPE_BUFF::ITEM_DROP_PER_INCREMENT)};
    std::int64_t seconds = 0;
    for (const AwayPart& part : parts) {
        seconds += part.seconds;
        PayForKills(call, part.stage, Saturate<int>(part.seconds / Tuning::kMinute * RowOf(part.stage).offline_value),
                    bonuses);
    }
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

int KillsIn(Moment seconds) {
    return Saturate<int>(std::max<Moment>(0, seconds) * kFastestKillsPerSecond);
}

int GrownAllowance(int held, Moment since, Moment now, int most) {
    return std::min(SaturatingAdd(held, KillsIn(now - since)), most);
}

int UnreportedKills(const StageProgress& progress, Moment now) {
    return KillsToClear(progress.current) / kReportsPerStage +
           std::min(KillsIn(Silence(progress, now)), kLongestRunKills);
}

void ResumeStage(StageProgress& progress, Moment lastSeen, Moment claimableAway, Moment now) {
    if (IsJustCleared(progress)) progress.current = After(progress.current);
    progress.kills = 0;
    // The time since the player was last seen is paid as time away, so it grows no allowance as well. After a clock
    // that was set back, the latest moment seen is ahead of the present: the allowance grew up to the present when the
    // game last started, so it grows no further than that, however often the game starts again.
    const Moment heardFrom = std::min(lastSeen, now);
    // No report after the start takes back the time away that reports could still claim, so it stays paid as time
    // away, and the allowance keeps nothing of it: what was counted since the allowance was last taken from grows
    // none of it, and what was counted before then takes the kills held back for it.
    progress.allowance = std::max(
        0, Allowance(progress, heardFrom - claimableAway) - KillsHeldForAway(progress, heardFrom, claimableAway));
    progress.allowanceAt = now;
    progress.lastReport = now;
}

bool MayHaveEnteredNewChapter(const StageProgress& progress) {
    return progress.kills >= KillsToClear(progress.current) &&
           After(progress.current).chapter > progress.highest.chapter;
}

}  // namespace Backend
