#pragma once

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"
#include "server/requests/SharedRewards.h"

/// Buffs, ads, the card exchange and the tutorial.
class RewardRequests : public RequestSender {
public:
    void SendGetUserBuffList(Callback callback = {});
    /// A refusal of any of these three passes nothing.
    void SendUpdateBuff(Config::TYPE_BUFF type, Callback callback = {});
    void SendClientReward(Config::TYPE_CLIENT_REWARD type, int chapter, int stage, Callback callback = {});
    void SendSkipAdsUserQuest(Callback callback = {});
    void SendExchange(Config::TYPE_ITEM type, int index, int value, SharedRewards rewardList, Callback callback = {});
    /// No toast; a refusal passes nothing.
    void SendUpdateTutorial(int index, int sequence, Callback callback = {});
};
