#pragma once

#include <array>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/StatEnums.h"
#include "player/UserDataPart.h"
#include "player/records/Records.h"

/// The buffs from ads and purchases, the ads watched, and the live events. `ZunBuffSystem` and `ZunEventSystem`
/// run them; this holds what the server said of them.
class PlayerBuffs {
public:
    ReactiveCollection<std::shared_ptr<AdBuffData>> AdBuffList;
    ReactiveCollection<std::shared_ptr<PurchaseBuffData>> PurchaseBuffList;
    /// Ads watched for gold, and for tickets.
    ReactiveProperty<int> AdGoldWachingCount;
    ReactiveProperty<int> AdTicketWachingCount;
    /// Emptied with the account, so screens subscribe to its records at each game load.
    RecordList<EventListData> EventList;

    /// Or blank.
    std::shared_ptr<AdBuffData> GetAdBuff(Config::TYPE_BUFF type) const;
    std::shared_ptr<AdBuffData> AddAdBuff(Config::TYPE_BUFF type);
    /// Starts the countdown. The numbers of Config::TYPE_CLIENT_REWARD set the two ad counts instead.
    void SetAdBuff(Config::TYPE_BUFF type, int count, int endTimeSeconds);
    /// Or blank.
    std::shared_ptr<PurchaseBuffData> GetPurchaseBuff(Config::TYPE_BUFF type, float value) const;
    std::shared_ptr<PurchaseBuffData> AddPurchaseBuff(Config::TYPE_BUFF type, float value);
    void SetPurchaseBuff(Config::TYPE_BUFF type, int count, int endTimeSeconds, float value);

    /// A plain event.
    void SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds, float value);
    /// A pickup or sapphire summon.
    void SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds, int season);
    /// One window of a hot-time event, which is scheduled at once. `weeks` starts on Monday.
    void SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds, float value,
                      int buffIdx, int startTime, int endTime, const std::array<bool, 7>& weeks);

protected:
    /// Only `UserDataSystem` is made of parts.
    PlayerBuffs() = default;
};
