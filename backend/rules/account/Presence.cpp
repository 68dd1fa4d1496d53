#include "backend/rules/account/Presence.h"

#include "backend/rules/GameDay.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Mail.h"
#include "backend/rules/battle/Seasons.h"
#include "backend/rules/battle/Stages.h"
#include "tables/rows/Define.h"

namespace Backend {
namespace {

/// A running game reports its play time at least this often, so a longer silence means that it was not running.
constexpr int kLongestSilenceInPlay = Config::PLAY_TIME_QUEST_UPDATE_SECOND + Tuning::kMinute;
/// Parts of time away kept on stages of their own; more are paid on the lowest stage of the last of them.
constexpr std::size_t kMostAwayParts = 16;

void TurnDay(Account& account, int today) {
    account.presence.day = today;
    ++account.presence.daysPlayed;
    account.quests.today.clear();
    account.quests.claimedToday.clear();
    account.adsToday.clear();
    for (auto& [kind, summon] : account.summons) summon.adsToday = 0;
    account.dungeons.entriesToday.clear();
    account.arena.fightsLeft = std::max(account.arena.fightsLeft, Zun::Define::Int("arena_match_free_count"));
    account.arena.refillsToday = 0;

    std::uint64_t& tickets = account.items[Zun::Define::Int("equip_dungeon_ticket")];
    tickets = std::max<std::uint64_t>(tickets, Tuning::kDailyDungeonTickets);
}

/// Time away is paid on the stage that the hero stood on when it began: a silence that begins on another stage while
/// earlier time away is uncollected starts a part of its own.
void CountAway(Account& account, Moment silence) {
    Presence& presence = account.presence;
    const StageId stage = account.stages.current;
    if (presence.awaySeconds == 0 || presence.awayStage.chapter == 0) {
        presence.awayStage = stage;
    } else if (presence.awayStage != stage) {
        auto& earlier = presence.earlierAway;
        if (earlier.size() < kMostAwayParts) {
            earlier.push_back({presence.awayStage, presence.awaySeconds});
        } else {
            earlier.back().stage = std::min(earlier.back().stage, presence.awayStage);
            earlier.back().seconds += presence.awaySeconds;
        }
        presence.awayStage = stage;
        presence.awaySeconds = 0;
    }
    Moment earlierSeconds = 0;
    for (const AwayPart& part : presence.earlierAway) earlierSeconds += part.seconds;
    const Moment room = std::max<Moment>(0, Tuning::kMaxOfflineSeconds - earlierSeconds);
    presence.awaySeconds = std::min<Moment>(presence.awaySeconds + silence, room);
    presence.awaySinceReport = std::min<Moment>(presence.awaySinceReport + silence, Tuning::kMaxOfflineSeconds);
}

void CatchUp(Call& call, Moment longestSilenceInPlay) {
    Presence& presence = call.account.presence;
    const Moment silence = std::max<Moment>(0, call.now - presence.lastSeen);
    if (silence <= longestSilenceInPlay)
        presence.playedSeconds += silence;
    else
        CountAway(call.account, silence);
    // A clock set back gives no time a second time: the silence after it counts from the latest moment seen.
    presence.lastSeen = std::max(presence.lastSeen, call.now);
    SortGiftBoxes(call.account);

    const int today = GameDay(call.now);
    if (today <= presence.day) return;
    TurnDay(call.account, today);
    SettleSeasons(call);
}

/// Being heard from is all that this report is for, and `NoteRequest` has seen to that.
const Endpoint kStillHere(Api::Named("UpdateLogOutData"), [](Call&) {});

}  // namespace

void NoteRequest(Call& call) {
    CatchUp(call, kLongestSilenceInPlay);
}

void NoteSignIn(Call& call) {
    // The game comes back on the stage it resumes, and no report can claim the time before it started: neither the
    // silence until now nor the time away that the next report could have taken back.
    const Presence& presence = call.account.presence;
    ResumeStage(call.account.stages, presence.lastSeen, presence.awaySinceReport, call.now);
    CatchUp(call, 0);
    call.account.presence.awaySinceReport = 0;
    call.account.quests.lastPlayTimeReport = call.now;
}

}  // namespace Backend
