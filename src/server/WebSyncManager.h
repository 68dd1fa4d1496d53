#pragma once

#include "framework/Singleton.h"
#include "framework/config/StatEnums.h"

/// Counts changes on the device and reports each kind in one request when flushed.
class WebSyncManager : public Zun::Singleton<WebSyncManager> {
public:
    /// However often it is counted, one request carries the combat power as it is at the flush.
    void AddCombatPowerSyncCount();
    void AddLevelupSyncCount(int count);
    void AddAbilitySyncCount(Config::TYPE_STAT_BASE type, int count);
    void AddEquipLevelupSyncCount(int equipmentIndex, int count);

    /// Queues a request for everything counted since the last flush. One that fails is not sent again.
    void FlushALL();
};
