// Quests.

#include "server/endpoints/Handlers.h"

using namespace Handlers;
using Config::QUEST;

namespace {

void ApplyQuest(QUEST type, const Reply& quest) {
    const bool repeats = type == QUEST::REPEAT;
    UserData().SetUserQuest(type, quest.Int("Index"), quest.Enum<Config::TYPE_QUEST>("TaskType"),
                            quest.Int("TaskCount"), quest.Int("CurrentTaskCount"), !repeats && quest.Bool("Complete"),
                            repeats ? quest.Int("LeveL") : 0);
}

/// The player works on the first of the chain that is unclaimed. After the last there is none.
void ApplyAlwaysQuest(const std::vector<Reply>& chain) {
    for (const Reply& quest : chain) {
        if (!quest.Bool("Complete")) return ApplyQuest(QUEST::ALWAYS, quest);
    }
    UserData().QuestAlways.Set(std::make_shared<UserQuestData>());
}

void SetQuestCount(const Reply& block) {
    const auto type = block.Enum<QUEST>("Type");
    const std::vector<Reply> quests = block.Maps("QuestList");
    if (quests.empty()) return;
    if (type == QUEST::ALWAYS) return ApplyAlwaysQuest(quests);
    if (type == QUEST::DAILY) UserData().SetQuestSeason(quests.front().Int("Season"));
    for (const Reply& quest : quests) ApplyQuest(type, quest);
}

void ApplyQuestBlocks(const Reply& reply) {
    for (const Reply& block : reply.Maps("Quest")) SetQuestCount(block);
}

void OnGetUserQuestList(const Reply& reply, const ReplyCallback& callback) {
    ApplyQuestBlocks(reply);
    callback(reply);
}

void OnCompleteUserQuest(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        ApplyQuestBlocks(reply);
        ApplyTotals(reply);
    }
    callback(reply);
}

}  // namespace

void WebNetworkManager::SendGetUserQuestList(QUEST type, Callback callback) {
    Post("GetUserQuestList", {{"Type", type}}, OnGetUserQuestList, callback);
}

void WebNetworkManager::SendUpdateUserQuestCount(Config::TYPE_QUEST idx, int count, Callback callback) {
    Post("UpdateUserQuestCount", {{"Season", UserData().QuestSeason.Get()}, {"QuestType", idx}, {"Count", count}},
         OnGetUserQuestList, callback);
}

void WebNetworkManager::SendCompleteUserQuest(QUEST type, int idx, Callback callback) {
    Post("CompleteUserQuest", {{"Season", UserData().QuestSeason.Get()}, {"Type", type}, {"Index", idx}},
         OnCompleteUserQuest, callback);
}
