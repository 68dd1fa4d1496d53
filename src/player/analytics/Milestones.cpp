/*
 * Turns moments of play into analytics events. The milestones with a condition check their
 * arguments and return without a word when no event is due. The shared parameters are read from
 * the player's data at the moment of the call, so they tell where the player is then. Nothing here
 * remembers what was logged: a repeated call logs again.
 */
#include "player/analytics/Milestones.h"

#include "framework/GameRoot.h"
#include "player/records/UserQuestData.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerProgress.h"
#include "tutorial/TutorialHelper.h"

using ZunAnalyticsProp::LogEvent;
using ZunAnalyticsProp::LogEventWithParameter;
using ZunAnalyticsProp::LogType;

namespace {

// Keeps the order and does not merge: a name found in both lists appears twice.
EventParameters Joined(EventParameters first, const EventParameters& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

bool IsDaily(const UserQuestData& quest, Config::TYPE_QUEST task) {
    return quest.QuestType == Config::QUEST::DAILY && quest.TaskType == task;
}

}  // namespace

EventParameters StageParameters(const EventParameters& more) {
    const PlayerProgress& data = UserData<PlayerProgress>();
    return Joined({{"chapter", data.BattleChapter.Get()}, {"stage", data.BattleStage.Get()}}, more);
}

// The order is chapter, stage, a_level and then `more`.
EventParameters StageAndLevelParameters(const EventParameters& more) {
    return Joined(StageParameters({{"a_level", UserData<PlayerGrowth>().Level.Get()}}), more);
}

void MyLogAgreeTermsData::Log() {
    LogEvent(LogType::AGREE, "terms");
}

void MyLogNewCharacterData::Log() {
    LogEvent(LogType::NEW, "character");
}

void MyLogNewDailyStempData::Log(int day) {
    LogEvent(LogType::NEW, fmt::format("dailystemp_{}", day));
}

void MyLogClearTutorialData::Log(int index, int sequence) {
    // Only these three tutorials are reported, and each only at its last sequence.
    if (index != 1 && index != 3 && index != 5) return;
    if (!GorvaneHelpers::TutorialHelper::IsLastOf(index, sequence)) return;
    LogEvent(LogType::CLEAR, fmt::format("tutorial_{}", index));
}

// The arguments are the stage just reached, while the event names the one cleared before it:
// reaching 1-11 logs "1_10", and reaching 22-1 logs "21_20", across the change of chapter.
void MyLogStageClearData::Log(int chapter, int stage) {
    if (chapter == 1 && stage == 11) LogEvent(LogType::CLEAR, "1_10");
    if (chapter == 22 && stage == 1) LogEvent(LogType::CLEAR, "21_20");
}

void MyLogDailyQuestClearData::Log(const UserQuestData& claimed) {
    if (!IsDaily(claimed, Config::TYPE_QUEST::DAILY_QUEST_COMPLEATE)) return;
    LogEventWithParameter(LogType::DAILYQUEST, "clear", StageAndLevelParameters());
}

void MyLogPlayTime3600Data::Log(const UserQuestData& claimed) {
    if (IsDaily(claimed, Config::TYPE_QUEST::PLAY_TIME)) LogEvent(LogType::PLAYTIME, "3600");
}

void MyLogGetRubyData::Log(const UserQuestData& claimed, int amount) {
    // Rubies from other kinds of quest are not logged. The quest's level goes out as "idx" and the
    // amount as "quantity_iap".
    if (claimed.QuestType != Config::QUEST::REPEAT) return;
    LogEventWithParameter(
        LogType::GET, "ruby",
        StageAndLevelParameters(
            {{"idx", claimed.Level}, {"type", Config::ToInt(claimed.TaskType)}, {"quantity_iap", amount}}));
}
