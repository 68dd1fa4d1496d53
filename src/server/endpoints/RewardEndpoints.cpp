// Buffs, rewards for ads, the card exchange and the tutorial's progress.

#include "player/analytics/Milestones.h"
#include "player/store/PlayerBuffs.h"
#include "player/store/PlayerQuests.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/RewardRequests.h"

using namespace Handlers;

namespace {

// The numbers are those that the reply sends under "Kind", so they must not be reordered or
// renumbered.
enum class BuffKind { Ad = 0, Bought = 1 };

// The end time is a parameter because the callers differ: OnUpdateBuff passes the one in the
// reply, and OnClientReward passes 0.
void ApplyAdBuff(const Reply& buff, int endTimeSeconds) {
    UserData<PlayerBuffs>().SetAdBuff(buff.Enum<Config::TYPE_BUFF>("Type"), buff.Int("Count"), endTimeSeconds);
}

/// A buff of a kind that the game does not know is skipped.
struct ListedBuff {
    BuffKind kind;
    int seconds;
    Config::TYPE_BUFF type = Config::TYPE_BUFF::NONE;
    int count = 0;
    float value = 0;
};

ListedBuff ReadBuff(const Reply& buff) {
    ListedBuff listed{buff.Enum<BuffKind>("Kind"), buff.Int("EndTimeSeconds")};
    // Returns before the other fields are read, so an entry of an unknown kind needs none of them.
    // A kind of 2, for example, keeps type NONE and count 0, and ApplyBuff matches neither branch
    // and writes nothing.
    if (listed.kind != BuffKind::Ad && listed.kind != BuffKind::Bought) return listed;
    listed.type = buff.Enum<Config::TYPE_BUFF>("Type");
    listed.count = buff.Int("Count");
    // Only a bought buff has its value read. For an ad buff it stays 0, and ApplyBuff does not use
    // it.
    if (listed.kind == BuffKind::Bought) listed.value = buff.Float("Value");
    return listed;
}

void ApplyBuff(const ListedBuff& buff) {
    if (buff.kind == BuffKind::Ad) {
        UserData<PlayerBuffs>().SetAdBuff(buff.type, buff.count, buff.seconds);
    } else if (buff.kind == BuffKind::Bought) {
        UserData<PlayerBuffs>().SetPurchaseBuff(buff.type, buff.count, buff.seconds, buff.value);
    }
}

void OnGetUserBuffList(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(reply, "BuffList", ReadBuff, ApplyBuff);
    callback(reply);
}

void OnUpdateBuff(const Reply& reply, const ReplyCallback& callback) {
    // A refusal changes no buff and calls back without the reply, so the caller can tell it from a
    // success.
    if (!Accepted(reply)) return callback();
    ApplyAdBuff(reply, reply.Int("EndTimeSeconds"));
    callback(reply);
}

void OnClientReward(const Reply& reply, const ReplyCallback& callback) {
    // Read ahead of the first write, so the ad count changes only after the rewards have been
    // read. A reply that did not succeed gives an empty list and is not asked for "ResultDatas".
    const std::vector<ItemInfo> totals = reply.Succeeded() ? ReadItems(reply, "ResultDatas") : std::vector<ItemInfo>();
    // Even a refusal says how many ads have been watched, unless it was turned away before the count.
    if (reply.Holds("Type")) ApplyAdBuff(reply, 0);
    // Comes after the ad count on purpose: returning any earlier would lose the count that a
    // refusal carries.
    if (!Accepted(reply)) return callback();
    ApplyTotals(totals);
    callback(reply);
}

void OnSkipAdsUserQuest(const Reply& reply, const ReplyCallback& callback) {
    if (!Accepted(reply)) return callback();
    // The reply is not read for a count. The quest goes up by one here, and only once the server
    // has accepted.
    UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::AD_VIEW, Config::ONE, /*isSet=*/false);
    callback(reply);
}

void OnExchange(const SharedRewards& rewardList, const Reply& reply, const ReplyCallback& callback) {
    // The list is shared with the caller and filled before the callback runs, so the callback can
    // read the gains from it. After a refusal it is left as it was, and the callback still gets
    // the reply.
    if (Accepted(reply)) Append(rewardList, WithoutEmpty(ApplyGains(reply)));
    callback(reply);
}

void OnUpdateTutorial(int index, int sequence, const Reply& reply, const ReplyCallback& callback) {
    // The step is logged only after the server has stored it. Index and sequence are those of the
    // request, bound by SendUpdateTutorial, not values of the reply.
    if (!reply.Succeeded()) return callback();
    MyLogClearTutorialData::Log(index, sequence);
    callback(reply);
}

}  // namespace

void RewardRequests::SendGetUserBuffList(Callback callback) {
    Post(Api::Named("GetUserBuffList"), {}, OnGetUserBuffList, callback);
}

void RewardRequests::SendUpdateBuff(Config::TYPE_BUFF type, Callback callback) {
    Post(Api::Named("UpdateBuff"), {type}, OnUpdateBuff, callback);
}

void RewardRequests::SendClientReward(Config::TYPE_CLIENT_REWARD type, int chapter, int stage, Callback callback) {
    Post(Api::Named("ClientReward"), {type, chapter, stage}, OnClientReward, callback);
}

void RewardRequests::SendSkipAdsUserQuest(Callback callback) {
    Post(Api::Named("SkipAdsUserQuest"), {}, OnSkipAdsUserQuest, callback);
}

void RewardRequests::SendExchange(Config::TYPE_ITEM type, int index, int value, SharedRewards rewardList,
                                  Callback callback) {
    // The handler runs when the reply arrives, after this method has returned, so the shared list
    // is moved into it and kept alive there.
    Post(Api::Named("UpdateUserExchange"), {type, index, value}, std::bind_front(OnExchange, std::move(rewardList)),
         callback);
}

void RewardRequests::SendUpdateTutorial(int index, int sequence, Callback callback) {
    Post(Api::Named("UpdateTutorial"), {index, sequence}, std::bind_front(OnUpdateTutorial, index, sequence), callback);
}
