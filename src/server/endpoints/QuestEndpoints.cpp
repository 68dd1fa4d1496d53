// Quests.

#include <algorithm>

#include "player/store/PlayerQuests.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/QuestRequests.h"

using namespace Handlers;
using Config::QUEST;

namespace {

struct QuestState {
    int index;
    Config::TYPE_QUEST task;
    int taskCount, currentTaskCount;
    bool complete;
    int level;
};

QuestState ReadQuest(QUEST type, const Reply& quest) {
    const bool repeats = type == QUEST::REPEAT;
    return {quest.Int("Index"),
            quest.Enum<Config::TYPE_QUEST>("TaskType"),
            quest.Int("TaskCount"),
            quest.Int("CurrentTaskCount"),
            !repeats && quest.Bool("Complete"),
            repeats ? quest.Int("LeveL") : 0};
}

void ApplyQuest(QUEST type, const QuestState& quest) {
    UserData<PlayerQuests>().SetUserQuest(type, quest.index, quest.task, quest.taskCount, quest.currentTaskCount,
                                          quest.complete, quest.level);
}

/// The quests of one kind. An empty list changes nothing.
struct QuestBlock {
    QUEST type;
    bool listed = false;
    std::optional<int> season;
    /// Of the chain of always quests, only the one that the player works on.
    std::vector<QuestState> quests;
};

/// The player works on the first of the chain that is unclaimed. After the last there is none.
void ReadAlwaysQuest(QuestBlock& block, const std::vector<Reply>& chain) {
    const auto open = std::ranges::find_if(chain, [](const Reply& quest) { return !quest.Bool("Complete"); });
    if (open != chain.end()) block.quests.push_back(ReadQuest(QUEST::ALWAYS, *open));
}

QuestBlock ReadBlock(const Reply& block) {
    QuestBlock read{block.Enum<QUEST>("Type")};
    const std::vector<Reply> quests = block.Maps("QuestList");
    read.listed = !quests.empty();
    if (!read.listed) return read;
    if (read.type == QUEST::ALWAYS) {
        ReadAlwaysQuest(read, quests);
        return read;
    }
    if (read.type == QUEST::DAILY) read.season = quests.front().Int("Season");
    for (const Reply& quest : quests) read.quests.push_back(ReadQuest(read.type, quest));
    return read;
}

void ApplyBlock(const QuestBlock& block) {
    if (!block.listed) return;
    if (block.type == QUEST::ALWAYS) {
        if (block.quests.empty()) return UserData<PlayerQuests>().QuestAlways.Set(std::make_shared<UserQuestData>());
        return ApplyQuest(QUEST::ALWAYS, block.quests.front());
    }
    if (block.season) UserData<PlayerQuests>().SetQuestSeason(*block.season);
    for (const QuestState& quest : block.quests) ApplyQuest(block.type, quest);
}

void OnGetUserQuestList(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(reply, "Quest", ReadBlock, ApplyBlock);
    callback(reply);
}

/// The reply to a report of time played holds the other quests too, as the server counted them; the game counts those
/// itself and is ahead of it, so only the time played is taken.
void OnUpdateUserQuestCount(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(reply, "Quest", ReadBlock, [](const QuestBlock& block) {
        if (block.season) UserData<PlayerQuests>().SetQuestSeason(*block.season);
        for (const QuestState& quest : block.quests) {
            if (quest.task == Config::TYPE_QUEST::PLAY_TIME) ApplyQuest(block.type, quest);
        }
    });
    callback(reply);
}

void OnCompleteUserQuest(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const std::vector<QuestBlock> blocks = ReadAll(reply, "Quest", ReadBlock);
        const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
        for (const QuestBlock& block : blocks) ApplyBlock(block);
        ApplyTotals(totals);
    }
    callback(reply);
}

}  // namespace

void QuestRequests::SendGetUserQuestList(QUEST type, Callback callback) {
    Post(Api::Named("GetUserQuestList"), {type}, OnGetUserQuestList, callback);
}

void QuestRequests::SendUpdateUserQuestCount(Config::TYPE_QUEST idx, int count, Callback callback) {
    Post(Api::Named("UpdateUserQuestCount"), {UserData<PlayerQuests>().QuestSeason.Get(), idx, count},
         OnUpdateUserQuestCount, callback);
}

void QuestRequests::SendCompleteUserQuest(QUEST type, int idx, Callback callback) {
    Post(Api::Named("CompleteUserQuest"), {UserData<PlayerQuests>().QuestSeason.Get(), type, idx}, OnCompleteUserQuest,
         callback);
}
