/*
 * Declares the live-event requests, each with an optional callback, on top of RequestSender's
 * protected Post and Send.
 */
#pragma once

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"
#include "server/requests/SharedRewards.h"

/// Live events.
class EventRequests : public RequestSender {
public:
    void SendUserEventList(Callback callback = {});
    void SendGetSapphireSummonData(Callback callback = {});
    void SendGetBurgerQueenEventInfo(Callback callback = {});
    void SendRewardBurgerQueenEvent(Config::TYPE_BURGERQUEEN type, Callback callback = {});
    // `rewardList` is shared, so it can outlive the caller until a reply appends to it.
    void SendBonusRewardBurgerQueenEvent(Config::TYPE_BURGERQUEEN type, int index, SharedRewards rewardList,
                                         Callback callback = {});
};
