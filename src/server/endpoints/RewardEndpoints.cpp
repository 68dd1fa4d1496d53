// Buffs, rewards for ads, the card exchange and the tutorial's progress.

#include "player/analytics/Milestones.h"
#include "server/endpoints/Handlers.h"

using namespace Handlers;

namespace {

enum class BuffKind { Ad = 0, Bought = 1 };

void ApplyAdBuff(const Reply& buff, int endTimeSeconds) {
    UserData().SetAdBuff(buff.Enum<Config::TYPE_BUFF>("Type"), buff.Int("Count"), endTimeSeconds);
}

void OnGetUserBuffList(const Reply& reply, const ReplyCallback& callback) {
    for (const Reply& buff : reply.Maps("BuffList")) {
        const auto kind = buff.Enum<BuffKind>("Kind");
        const int seconds = buff.Int("EndTimeSeconds");
        if (kind == BuffKind::Ad) {
            ApplyAdBuff(buff, seconds);
        } else if (kind == BuffKind::Bought) {
            UserData().SetPurchaseBuff(buff.Enum<Config::TYPE_BUFF>("Type"), buff.Int("Count"), seconds,
                                       buff.Float("Value"));
        }
    }
    callback(reply);
}

void OnUpdateBuff(const Reply& reply, const ReplyCallback& callback) {
    if (!Accepted(reply)) return callback();
    ApplyAdBuff(reply, reply.Int("EndTimeSeconds"));
    callback(reply);
}

void OnClientReward(const Reply& reply, const ReplyCallback& callback) {
    // Even a refusal says how many ads have been watched, unless it was turned away before the count.
    if (reply.Holds("Type")) ApplyAdBuff(reply, 0);
    if (!Accepted(reply)) return callback();
    ApplyTotals(reply);
    callback(reply);
}

void OnSkipAdsUserQuest(const Reply& reply, const ReplyCallback& callback) {
    if (!Accepted(reply)) return callback();
    UserData().AddQuestCount(Config::TYPE_QUEST::AD_VIEW, Config::ONE, /*isSet=*/false);
    callback(reply);
}

void OnExchange(const SharedRewards& rewardList, const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) Append(rewardList, WithoutEmpty(ApplyGains(reply)));
    callback(reply);
}

void OnUpdateTutorial(int index, int sequence, const Reply& reply, const ReplyCallback& callback) {
    if (!reply.Succeeded()) return callback();
    MyLogClearTutorialData::Log(index, sequence);
    callback(reply);
}

}  // namespace

void WebNetworkManager::SendGetUserBuffList(Callback callback) {
    Post("GetUserBuffList", {}, OnGetUserBuffList, callback);
}

void WebNetworkManager::SendUpdateBuff(Config::TYPE_BUFF type, Callback callback) {
    Post("UpdateBuff", {{"Type", type}}, OnUpdateBuff, callback);
}

void WebNetworkManager::SendClientReward(Config::TYPE_CLIENT_REWARD type, int chapter, int stage, Callback callback) {
    Post("ClientReward", {{"Type", type}, {"Chapter", chapter}, {"Stage", stage}}, OnClientReward, callback);
}

void WebNetworkManager::SendSkipAdsUserQuest(Callback callback) {
    Post("SkipAdsUserQuest", {}, OnSkipAdsUserQuest, callback);
}

void WebNetworkManager::SendExchange(Config::TYPE_ITEM type, int index, int value, SharedRewards rewardList,
                                     Callback callback) {
    Post("UpdateUserExchange", {{"Type", type}, {"Index", index}, {"Value", value}},
         std::bind_front(OnExchange, std::move(rewardList)), callback);
}

void WebNetworkManager::SendUpdateTutorial(int index, int sequence, Callback callback) {
    Post("UpdateTutorial", {{"Index", index}, {"Sequence", sequence}},
         std::bind_front(OnUpdateTutorial, index, sequence), callback);
}
