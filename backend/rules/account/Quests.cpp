#include "backend/rules/account/Quests.h"

#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/battle/Stages.h"
#include "engine/core/Saturate.h"
#include "tables/rows/QuestTables.h"

namespace Backend {
namespace {

using Config::QUEST;

/// The quest screen counts seconds on its own, and each report drops a fraction of one.
constexpr int kPlayTimeSlack = 5;
constexpr int kMaxReportedPlayTime = 365 * Tuning::kDay;

struct Quest {
    QUEST kind;
    int index;
    TYPE_QUEST task;
    int target;
    Stack reward;
};

template <class Row>
Quest ToQuest(QUEST kind, const Row& row) {
    return {kind, row.idx, static_cast<TYPE_QUEST>(row.quest_type), std::max(1, row.clear_count),
            ToStack({row.reward_type, row.reward_idx, row.reward_count})};
}

/// The quests of `kind` that the player sees. Of the always chain that is the first unclaimed one, or else the last.
std::vector<Quest> ListQuests(const Account& account, QUEST kind) {
    if (kind == QUEST::ALWAYS) {
        const auto& chain = GetTable<Zun::QuestAlwaysInfo>().DataList();
        for (const Zun::QuestAlwaysInfoData& row : chain)
            if (row.idx > account.quests.lastAlways || &row == &chain.back()) return {ToQuest(kind, row)};
    }
    std::vector<Quest> quests;
    for (const Zun::QuestInfoData& row : GetTable<Zun::QuestInfo>().DataList())
        if (row.quest_category == ToInt(kind)) quests.push_back(ToQuest(kind, row));
    return quests;
}

int SummonLevelSum(const Account& account) {
    using Config::SHOP_SUMMON;
    int sum = 0;
    for (const auto kind : {SHOP_SUMMON::WEAPON, SHOP_SUMMON::ARMOR, SHOP_SUMMON::ACCESSORLES})
        sum += ValueOr(account.summons, kind).level;
    return sum;
}

int LifetimeCount(const Account& account, TYPE_QUEST task) {
    if (task >= TYPE_QUEST::ATK_UPGRADE && task <= TYPE_QUEST::HP_HEALING_UPGRADE)
        return account.build.stats.at(ToInt(task) - ToInt(TYPE_QUEST::ATK_UPGRADE));
    switch (task) {
        case TYPE_QUEST::CHARACTER_LEVEL_UP: return account.build.level;
        case TYPE_QUEST::CHAPTER_CLEAR: return account.stages.highest.chapter - 1;
        case TYPE_QUEST::EQUIPMENT_SUMMON_TOTAL_LEVEL: return SummonLevelSum(account);
        default: return ValueOr(account.quests.lifetime, task);
    }
}

/// Negative for a repeat quest that was paid ahead of the kills that the game had yet to report.
std::int64_t Progress(const Account& account, const Quest& quest) {
    if (quest.kind == QUEST::DAILY) return std::min(ValueOr(account.quests.today, quest.task), quest.target);
    const std::int64_t paid = quest.kind == QUEST::REPEAT ? ValueOr(account.quests.repeats, quest.index) : 0;
    return LifetimeCount(account, quest.task) - paid * quest.target;
}

/// How far the game's own count may honestly be ahead of ours.
int Unreported(const Call& call, TYPE_QUEST task) {
    switch (task) {
        case TYPE_QUEST::MONSTER_HUNT: return UnreportedKills(call.account.stages, call.now);
        case TYPE_QUEST::CHAPTER_CLEAR: return MayHaveEnteredNewChapter(call.account.stages) ? 1 : 0;
        case TYPE_QUEST::PLAY_TIME: return kPlayTimeSlack;
        default: return 0;
    }
}

bool IsClaimed(const Account& account, const Quest& quest) {
    switch (quest.kind) {
        case QUEST::ALWAYS: return quest.index <= account.quests.lastAlways;
        case QUEST::DAILY: return account.quests.claimedToday.contains(quest.index);
        case QUEST::ACHIEVEMENT: return account.quests.achievements.contains(quest.index);
        default: return false;
    }
}

Value DescribeQuests(const Account& account, QUEST kind) {
    Value list = Value::List();
    for (const Quest& quest : ListQuests(account, kind)) {
        Value entry{{"Index", quest.index},
                    {"TaskType", quest.task},
                    {"TaskCount", quest.target},
                    {"CurrentTaskCount", std::max<std::int64_t>(0, Progress(account, quest))},
                    {"Complete", IsClaimed(account, quest)}};
        if (kind == QUEST::DAILY) entry.Set("Season", account.presence.day);
        if (kind == QUEST::REPEAT) entry.Set("LeveL", SaturatingAdd(ValueOr(account.quests.repeats, quest.index), 1));
        list.Add(std::move(entry));
    }
    return {{"Type", kind}, {"QuestList", std::move(list)}};
}

/// The game counts the other tasks itself, and is then ahead of us.
bool IsCountedOnlyHere(const Quest& quest) {
    return quest.task == TYPE_QUEST::PLAY_TIME || quest.task >= TYPE_QUEST::EQUIPMENT_SUMMON_TOTAL_LEVEL;
}

/// Replies with the list of `changed` and every other list that holds progress the game cannot know of.
void ReplyWithQuests(Call& call, QUEST changed) {
    Value blocks = Value::List();
    for (const QUEST kind : {QUEST::ALWAYS, QUEST::DAILY, QUEST::REPEAT, QUEST::ACHIEVEMENT})
        if (kind == changed || std::ranges::any_of(ListQuests(call.account, kind), IsCountedOnlyHere))
            blocks.Add(DescribeQuests(call.account, kind));
    call.reply.Set("Quest", std::move(blocks));
}

/// Records the claim and returns how many times over it pays.
int MarkClaimed(Account& account, const Quest& quest) {
    QuestProgress& quests = account.quests;
    if (quest.kind == QUEST::REPEAT) {
        const int times = std::max(1, Saturate<int>(Progress(account, quest) / quest.target));
        quests.repeats[quest.index] = SaturatingAdd(quests.repeats[quest.index], times);
        CountTask(account, TYPE_QUEST::REPEAT_QUEST_TOTAL_LEVEL, times);
        return times;
    }
    if (quest.kind == QUEST::ALWAYS) quests.lastAlways = quest.index;
    if (quest.kind == QUEST::ACHIEVEMENT) quests.achievements.insert(quest.index);
    if (quest.kind == QUEST::DAILY) {
        quests.claimedToday.insert(quest.index);
        CountTask(account, TYPE_QUEST::DAILY_QUEST_COMPLEATE);
    }
    return 1;
}

QUEST ReadKind(const Call& call) {
    return call.params.Enum("Type", QUEST::ALWAYS, QUEST::ACHIEVEMENT);
}

void GetQuestList(Call& call) {
    call.reply.Set("Quest", Value::List({DescribeQuests(call.account, ReadKind(call))}));
}

void ReportPlayTime(Call& call) {
    call.params.Enum("QuestType", TYPE_QUEST::PLAY_TIME, TYPE_QUEST::PLAY_TIME);
    const Moment reported = call.params.Int("Count", 0, kMaxReportedPlayTime);
    Moment& countedTo = call.account.quests.lastPlayTimeReport;
    const Moment counted = std::clamp<Moment>(call.now - countedTo, 0, reported);
    // The game counts whole seconds from its own moments, so that a report may fall a second short of our count and
    // the next one a second over: what one leaves of the time passed goes to the next. A clock set back starts anew.
    countedTo = std::min(call.now, countedTo + counted);
    CountTask(call.account, TYPE_QUEST::PLAY_TIME, static_cast<int>(counted));
    ReplyWithQuests(call, QUEST::DAILY);
}

void ClaimQuest(Call& call) {
    Account& account = call.account;
    const QUEST kind = ReadKind(call);
    Require(kind != QUEST::DAILY || call.params.Int("Season") == account.presence.day, Result::NOT_SEASON);
    const std::vector<Quest> quests = ListQuests(account, kind);
    const auto quest = std::ranges::find(quests, call.params.Int("Index"), &Quest::index);
    Require(quest != quests.end(), Result::EMPTY_QUEST);
    Require(!IsClaimed(account, *quest), Result::ALREADY_QUEST);
    Require(Progress(account, *quest) + Unreported(call, quest->task) >= quest->target, Result::NOT_CONDITION);

    Stack reward = quest->reward;
    reward.count = SaturatingMultiply(reward.count, MarkClaimed(account, *quest));
    Give(call, {reward});
    ReplyWithQuests(call, kind);
}

void ReportQuestAd(Call& call) {
    const auto isWaitingForAds = [&](const Quest& quest) {
        return quest.task == TYPE_QUEST::AD_VIEW && Progress(call.account, quest) < quest.target;
    };
    Require(std::ranges::any_of(ListQuests(call.account, QUEST::ALWAYS), isWaitingForAds), Result::EMPTY_QUEST);
    CountTask(call.account, TYPE_QUEST::AD_VIEW);
}

const Endpoint kGetQuestList(Api::Named("GetUserQuestList"), GetQuestList);
const Endpoint kReportPlayTime(Api::Named("UpdateUserQuestCount"), ReportPlayTime);
const Endpoint kClaimQuest(Api::Named("CompleteUserQuest"), ClaimQuest);
const Endpoint kReportQuestAd(Api::Named("SkipAdsUserQuest"), ReportQuestAd);

}  // namespace

void CountTask(Account& account, TYPE_QUEST task, int count) {
    for (int* counter : {&account.quests.lifetime[task], &account.quests.today[task]})
        *counter = SaturatingAdd(*counter, count);
}

}  // namespace Backend
