#pragma once

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// The arena and the rankings.
class ArenaRequests : public RequestSender {
public:
    void SendGetArenaInfo(Callback callback = {});
    /// Buys more fights.
    void SendBuyingArenaTryCount(Callback callback = {});
    void SendUpdateArena(bool won, int playSeconds, Callback callback = {});
    /// `retryType` is -1 for a first opponent and 1 for another.
    void SendLoadPVPEnemyData(int retryType, Callback callback = {});
    void SendGetRankingDataList(Config::TYPE_RANKING type, Callback callback = {});
    void SendUpdateUserRankingData(Config::TYPE_RANKING type, int score, Callback callback = {});
};
