#pragma once

#include <memory>

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/ContentEnums.h"
#include "player/UserDataPart.h"
#include "player/records/UserQuestData.h"

/// The quests of the player: the one always shown, and the daily, repeated and achievement lists.
class PlayerQuests {
public:
    using QuestProperty = ReactiveProperty<std::shared_ptr<UserQuestData>>;

    /// Of the daily quests.
    ReactiveProperty<int> QuestSeason;
    /// Never null; index 0 means that there is no such quest.
    QuestProperty QuestAlways{std::make_shared<UserQuestData>()};
    RecordList<UserQuestData> QuestDaily;
    RecordList<UserQuestData> QuestRepeat;
    RecordList<UserQuestData> QuestAchievement;

    /// Counts on the device, for the first quest of each kind with that task. `isSet` replaces instead of adding.
    void AddQuestCount(Config::TYPE_QUEST typeQuest, int addCount, bool isSet);
    /// Only ever raises it.
    void SetQuestSeason(int season);
    void SetUserQuest(Config::QUEST type, int index, Config::TYPE_QUEST taskType, int taskCount, int currentTaskCount,
                      bool isComplete, int level);
    std::shared_ptr<UserQuestData> GetUserQuest(Config::QUEST type, int index);
    std::shared_ptr<UserQuestData> GetQuestAlways() const { return QuestAlways.Get(); }
    std::shared_ptr<UserQuestData> GetQuestDaily(int idx);
    std::shared_ptr<UserQuestData> GetQuestRepeat(int idx);
    std::shared_ptr<UserQuestData> GetQuestAchievement(int idx);
    /// Null when the always quest counts something else.
    std::shared_ptr<UserQuestData> GetQuestAlwaysType(Config::TYPE_QUEST type) const;
    // The first quest with that task, or blank.
    std::shared_ptr<UserQuestData> GetQuestDailyType(Config::TYPE_QUEST type) const;
    std::shared_ptr<UserQuestData> GetQuestRepeatType(Config::TYPE_QUEST type) const;
    std::shared_ptr<UserQuestData> GetQuestAchievementType(Config::TYPE_QUEST type) const;

protected:
    /// Only `UserDataSystem` is made of parts.
    PlayerQuests() = default;
};
