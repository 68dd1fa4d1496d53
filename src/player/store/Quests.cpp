/*
 * Implements the quest side of UserDataSystem: storing quest records and counting progress on
 * them. SetUserQuest writes a whole record, reached by kind and index, while AddQuestCount finds
 * quests by task type and changes only their progress. Reaching a daily, repeated or achievement
 * quest by index creates it if absent; searching by task falls back to a blank record that isn't
 * stored.
 */
#include "engine/core/Saturate.h"
#include "player/UserDataSystem.h"

using namespace Config;
using Quest = std::shared_ptr<UserQuestData>;

namespace {

// Reaching the target exactly is enough: 5 of 5 completes the quest. The flag follows the count
// down as well as up.
void SetProgress(UserQuestData& quest, int count) {
    quest.CurrentTaskCount.Set(count);
    quest.Complete = quest.CurrentTaskCount.Get() >= quest.TaskCount;
}

}  // namespace

// One call can advance four quests, one of each kind. When isSet is true addCount is the new count
// itself, so setting 9 on a daily quest with a target of 5 stores 5, whereas an achievement stores
// 9.
void UserDataSystem::AddQuestCount(TYPE_QUEST typeQuest, int addCount, bool isSet) {
    const auto counted = [&](const Quest& quest) {
        return isSet ? addCount : SaturatingAdd(quest->CurrentTaskCount.Get(), addCount);
    };
    // This lookup signals a mismatch with null, unlike the three below, which return a blank
    // record with index 0.
    if (const Quest always = GetQuestAlwaysType(typeQuest)) SetProgress(*always, counted(always));
    if (const Quest daily = GetQuestDailyType(typeQuest); daily->Index != 0) {
        SetProgress(*daily, std::min(counted(daily), daily->TaskCount));
    }
    if (const Quest repeat = GetQuestRepeatType(typeQuest); repeat->Index != 0) {
        // Complete isn't recalculated here, so passing the target leaves a repeated quest's flag
        // as it was.
        repeat->CurrentTaskCount.Set(counted(repeat));
    }
    if (const Quest achievement = GetQuestAchievementType(typeQuest); achievement->Index != 0) {
        SetProgress(*achievement, counted(achievement));
    }
}

// An older season arriving late is ignored: with 4 stored, 3 leaves it at 4.
void UserDataSystem::SetQuestSeason(int season) {
    QuestSeason.Set(std::max(QuestSeason.Get(), season));
}

void UserDataSystem::SetUserQuest(QUEST type, int index, TYPE_QUEST taskType, int taskCount, int currentTaskCount,
                                  bool isComplete, int level) {
    // The always quest gets a new record each time, so that its subscribers always hear of it.
    const Quest quest = type == QUEST::ALWAYS ? std::make_shared<UserQuestData>() : GetUserQuest(type, index);
    quest->SetInfo(type, index, taskType, taskCount, currentTaskCount, isComplete, type == QUEST::REPEAT ? level : 0);
    // Published only after SetInfo, so subscribers receive a filled record.
    if (type == QUEST::ALWAYS) QuestAlways.Set(quest);
}

// May add a quest to its list. A kind outside the four gets a loose record that no list keeps.
Quest UserDataSystem::GetUserQuest(QUEST type, int index) {
    switch (type) {
        case QUEST::ALWAYS: return GetQuestAlways();
        case QUEST::DAILY: return GetQuestDaily(index);
        case QUEST::REPEAT: return GetQuestRepeat(index);
        case QUEST::ACHIEVEMENT: return GetQuestAchievement(index);
        default: return std::make_shared<UserQuestData>();
    }
}

Quest UserDataSystem::GetQuestDaily(int idx) {
    return FindOrAdd(QuestDaily, &UserQuestData::Index, idx);
}

Quest UserDataSystem::GetQuestRepeat(int idx) {
    return FindOrAdd(QuestRepeat, &UserQuestData::Index, idx);
}

Quest UserDataSystem::GetQuestAchievement(int idx) {
    return FindOrAdd(QuestAchievement, &UserQuestData::Index, idx);
}

Quest UserDataSystem::GetQuestAlwaysType(TYPE_QUEST type) const {
    return GetQuestAlways()->TaskType == type ? GetQuestAlways() : nullptr;
}

Quest UserDataSystem::GetQuestDailyType(TYPE_QUEST type) const {
    return OrBlank(FindByKey(QuestDaily, &UserQuestData::TaskType, type));
}

Quest UserDataSystem::GetQuestRepeatType(TYPE_QUEST type) const {
    return OrBlank(FindByKey(QuestRepeat, &UserQuestData::TaskType, type));
}

Quest UserDataSystem::GetQuestAchievementType(TYPE_QUEST type) const {
    return OrBlank(FindByKey(QuestAchievement, &UserQuestData::TaskType, type));
}
