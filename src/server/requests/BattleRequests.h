#pragma once

#include <cstdint>
#include <map>

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// Battles: the hunt and the dungeons. The two dungeon clears call back when their popup is confirmed, even after a
/// refusal.
class BattleRequests : public RequestSender {
public:
    /// With no kills, nothing is sent and nothing is called.
    void SendHunter(int killCount, Callback callback = {});
    void SendUpdateHunterStage(int chapter, int stage, Callback callback = {});
    void SendGetUserDugeontList(Config::TYPE_DUNGEON type, Callback callback = {});
    void SendGetUserDugeontCountList(Config::TYPE_DUNGEON type, Callback callback = {});
    /// `bonusKills` counts the kills of each bonus enemy.
    void SendUpdateDungeonStage(Config::TYPE_DUNGEON type, bool clear, const std::map<int, int>& bonusKills,
                                std::uint64_t remainingHp, Callback callback = {});
    void SendUpdateGoodsDungeon(Config::TYPE_DUNGEON type, int huntCount, bool isAds, Callback callback = {});
};
