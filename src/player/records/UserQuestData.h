#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/ContentEnums.h"
#include "player/records/Records.h"

namespace Game::Model {

struct UserQuestData {
    Config::QUEST QuestType = Config::QUEST::NONE;
    /// The quest's row; 0 in the blank record of a failed lookup.
    int Index = 0;
    Config::TYPE_QUEST TaskType = Config::TYPE_QUEST::NONE;
    /// The target.
    int TaskCount = 0;
    ReactiveProperty<int> CurrentTaskCount;
    /// The server means "reward taken"; counting on the device also sets it on reaching the target.
    bool Complete = false;
    /// Of a repeat quest.
    int Level = 0;

    void SetInfo(Config::QUEST questType, Config::TYPE_QUEST taskType, int taskCount, int currentTaskCount,
                 bool complete, int level);
    void SetInfo(Config::QUEST questType, int index, Config::TYPE_QUEST taskType, int taskCount, int currentTaskCount,
                 bool complete, int level);
};

}  // namespace Game::Model
