/*
 * Overwrites a quest's state in one call; the overload with an index stores that and hands the
 * rest to the shorter one, which leaves Index alone.
 */
#include "player/records/UserQuestData.h"

namespace Game::Model {

void UserQuestData::SetInfo(Config::QUEST questType, Config::TYPE_QUEST taskType, int taskCount, int currentTaskCount,
                            bool complete, int level) {
    QuestType = questType;
    TaskType = taskType;
    TaskCount = taskCount;
    CurrentTaskCount.Set(currentTaskCount);
    // Taken as given, not worked out from the counts.
    Complete = complete;
    Level = level;
}

void UserQuestData::SetInfo(Config::QUEST questType, int index, Config::TYPE_QUEST taskType, int taskCount,
                            int currentTaskCount, bool complete, int level) {
    Index = index;
    SetInfo(questType, taskType, taskCount, currentTaskCount, complete, level);
}

}  // namespace Game::Model
