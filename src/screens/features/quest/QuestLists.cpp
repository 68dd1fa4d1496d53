/*
 * Answers questions about the player's quests from the records in PlayerQuests and their table
 * rows, keeping no state of its own. Shown builds on Of and on CheckQuestEnd to cut the
 * achievements down to one per chain, a chain being the quests that share a TaskType.
 */
#include "screens/features/quest/QuestLists.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "framework/GameRoot.h"
#include "framework/config/Config.h"
#include "player/store/PlayerQuests.h"
#include "tables/rows/QuestTables.h"

using Config::QUEST;

namespace {

Zun::QuestInfoData RowOf(const UserQuestData& quest) {
    return Zun::GetTable<Zun::QuestInfo>().GetData({Config::ToInt(quest.QuestType), quest.Index});
}

}  // namespace

const QuestLists::Quests& QuestLists::Of(QUEST type) {
    const PlayerQuests& player = UserData<PlayerQuests>();
    return type == QUEST::DAILY    ? player.QuestDaily
           : type == QUEST::REPEAT ? player.QuestRepeat
                                   : player.QuestAchievement;
}

QuestLists::Quests QuestLists::Shown(QUEST type) {
    const Quests& all = Of(type);
    if (type != QUEST::ACHIEVEMENT) return all;

    // The quest of order 1 stands for its chain, so each chain gives one entry at most. With 1 and
    // 2 claimed out of three, the search passes both and stops at 3; once 3 is claimed too,
    // CheckQuestEnd keeps it listed.
    Quests shown;
    for (const auto& first : all) {
        if (RowOf(*first).order != 1) continue;
        const auto current = std::ranges::find_if(all, [&](const auto& quest) {
            return quest->TaskType == first->TaskType && (!quest->Complete || CheckQuestEnd(*quest));
        });
        if (current != all.end()) shown.push_back(*current);
    }
    return shown;
}

bool QuestLists::IsClaimable(const UserQuestData& quest) {
    return !quest.Complete && quest.CurrentTaskCount.Get() >= quest.TaskCount;
}

bool QuestLists::CheckQuestEnd(const UserQuestData& quest) {
    if (quest.QuestType != QUEST::ACHIEVEMENT) return quest.QuestType == QUEST::DAILY;
    return std::ranges::none_of(Of(QUEST::ACHIEVEMENT), [&](const auto& other) {
        return other->TaskType == quest.TaskType && other->Index > quest.Index;
    });
}

uint64_t QuestLists::RewardCount(const UserQuestData& quest) {
    const bool repeats = quest.QuestType == QUEST::REPEAT && quest.TaskCount > 0;
    // Whole rounds only: 25 done towards a goal of 10 pays 2 times, and 4 done still counts as 1.
    // The TaskCount test above keeps this from dividing by zero.
    const int times = repeats ? std::max(quest.CurrentTaskCount.Get() / quest.TaskCount, 1) : 1;
    return Saturate<uint64_t>(RowOf(quest).reward_count) * static_cast<uint64_t>(times);
}
