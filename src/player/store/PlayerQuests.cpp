/*
 * Stores quest records and counts progress on them. Server-style full updates go through
 * SetUserQuest, which finds or creates the record by index, while AddQuestCount looks records up
 * by task type and advances up to one of each kind. Lookups by index can grow a list; lookups by
 * task type never do.
 */
#include "player/store/PlayerQuests.h"

#include "engine/core/Saturate.h"

using namespace Config;
using Quest = std::shared_ptr<UserQuestData>;

namespace {

// Complete is worked out anew from the count each time, so a lower count clears it again.
void SetProgress(UserQuestData& quest, int count) {
    quest.CurrentTaskCount.Set(count);
    quest.Complete = quest.CurrentTaskCount.Get() >= quest.TaskCount;
}

}  // namespace

// With a count of 4, a target of 5 and addCount 3, a daily quest stops at 5 while an achievement
// goes to 7; both become complete. Adding saturates, so a large count can't wrap round to a
// negative one.
void PlayerQuests::AddQuestCount(TYPE_QUEST typeQuest, int addCount, bool isSet) {
    const auto counted = [&](const Quest& quest) {
        return isSet ? addCount : SaturatingAdd(quest->CurrentTaskCount.Get(), addCount);
    };
    if (const Quest always = GetQuestAlwaysType(typeQuest)) SetProgress(*always, counted(always));
    // Index 0 marks the blank record handed out when no quest has this task; writing to it would
    // be pointless.
    if (const Quest daily = GetQuestDailyType(typeQuest); daily->Index != 0) {
        SetProgress(*daily, std::min(counted(daily), daily->TaskCount));
    }
    if (const Quest repeat = GetQuestRepeatType(typeQuest); repeat->Index != 0) {
        // Only the count moves for a repeated quest; its Complete flag stays as SetUserQuest left
        // it.
        repeat->CurrentTaskCount.Set(counted(repeat));
    }
    if (const Quest achievement = GetQuestAchievementType(typeQuest); achievement->Index != 0) {
        SetProgress(*achievement, counted(achievement));
    }
}

void PlayerQuests::SetQuestSeason(int season) {
    QuestSeason.Set(std::max(QuestSeason.Get(), season));
}

// List quests are changed in place, so holders of the pointer see the new values. The level is
// kept for repeated quests only and stored as 0 for the rest.
void PlayerQuests::SetUserQuest(QUEST type, int index, TYPE_QUEST taskType, int taskCount, int currentTaskCount,
                                bool isComplete, int level) {
    // The always quest gets a new record each time, so that its subscribers always hear of it.
    const Quest quest = type == QUEST::ALWAYS ? std::make_shared<UserQuestData>() : GetUserQuest(type, index);
    quest->SetInfo(type, index, taskType, taskCount, currentTaskCount, isComplete, type == QUEST::REPEAT ? level : 0);
    if (type == QUEST::ALWAYS) QuestAlways.Set(quest);
}

Quest PlayerQuests::GetUserQuest(QUEST type, int index) {
    switch (type) {
        case QUEST::ALWAYS: return GetQuestAlways();
        case QUEST::DAILY: return GetQuestDaily(index);
        case QUEST::REPEAT: return GetQuestRepeat(index);
        case QUEST::ACHIEVEMENT: return GetQuestAchievement(index);
        // This record belongs to no list, so changes made to it are lost once the caller lets go.
        default: return std::make_shared<UserQuestData>();
    }
}

Quest PlayerQuests::GetQuestDaily(int idx) {
    return FindOrAdd(QuestDaily, &UserQuestData::Index, idx);
}

Quest PlayerQuests::GetQuestRepeat(int idx) {
    return FindOrAdd(QuestRepeat, &UserQuestData::Index, idx);
}

Quest PlayerQuests::GetQuestAchievement(int idx) {
    return FindOrAdd(QuestAchievement, &UserQuestData::Index, idx);
}

Quest PlayerQuests::GetQuestAlwaysType(TYPE_QUEST type) const {
    return GetQuestAlways()->TaskType == type ? GetQuestAlways() : nullptr;
}

Quest PlayerQuests::GetQuestDailyType(TYPE_QUEST type) const {
    return OrBlank(FindByKey(QuestDaily, &UserQuestData::TaskType, type));
}

Quest PlayerQuests::GetQuestRepeatType(TYPE_QUEST type) const {
    return OrBlank(FindByKey(QuestRepeat, &UserQuestData::TaskType, type));
}

Quest PlayerQuests::GetQuestAchievementType(TYPE_QUEST type) const {
    return OrBlank(FindByKey(QuestAchievement, &UserQuestData::TaskType, type));
}
