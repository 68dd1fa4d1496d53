/*
 * Collects changes in counters that belong to the current scene and turns them into requests when
 * flushed. The Add methods only raise a counter; FlushALL visits the components in a fixed order,
 * and those with something counted queue their requests through OnFlush.
 */
#include "server/WebSyncManager.h"

#include "server/WebSyncComponent.h"
#include "server/requests/EquipmentRequests.h"
#include "server/requests/HeroRequests.h"

namespace {

class WebSyncCharacterLevelupObject : public WebSyncObject {
    // SyncCount still holds the total here because Flush clears it afterwards: counts of 3 and 2
    // go out as one request for 5.
    void OnFlush() override { Server<HeroRequests>().SendLevelHero(SyncCount); }
};

class WebSyncLevelupAbilityGroup : public WebSyncGroup<Config::TYPE_STAT_BASE> {
    void OnFlush(Config::TYPE_STAT_BASE type, int count) override {
        Server<HeroRequests>().SendLevelUpAbility(type, count);
    }
};

// Keyed by equipment index, so each counted piece gets a request of its own.
class WebSyncEquipLevelupGroup : public WebSyncGroup<int> {
    void OnFlush(int index, int count) override { Server<EquipmentRequests>().SendLevelEquipment(index, count); }
};

class WebSyncCombatPowerObject : public WebSyncObject {
    void OnFlush() override { Server<HeroRequests>().SendUpdateCombatPower(); }
};

struct MainSyncConatiner {
    static MainSyncConatiner& Get() { return Scene::Current().Service<MainSyncConatiner>(); }

    /// In the order in which they are flushed.
    std::array<WebSyncComponent*, 4> GetComponets() {
        // Combat power comes last, so its request queues behind the level changes flushed with it.
        return {&heroLevels, &statLevels, &equipmentLevels, &combatPower};
    }

    WebSyncCharacterLevelupObject heroLevels;
    WebSyncLevelupAbilityGroup statLevels;
    WebSyncEquipLevelupGroup equipmentLevels;
    WebSyncCombatPowerObject combatPower;
};

}  // namespace

void WebSyncManager::AddCombatPowerSyncCount() {
    MainSyncConatiner::Get().combatPower.AddSyncCount(Config::ONE);
}

void WebSyncManager::AddLevelupSyncCount(int count) {
    MainSyncConatiner::Get().heroLevels.AddSyncCount(count);
}

void WebSyncManager::AddAbilitySyncCount(Config::TYPE_STAT_BASE type, int count) {
    MainSyncConatiner::Get().statLevels.AddSyncCount(type, count);
}

void WebSyncManager::AddEquipLevelupSyncCount(int equipmentIndex, int count) {
    MainSyncConatiner::Get().equipmentLevels.AddSyncCount(equipmentIndex, count);
}

void WebSyncManager::FlushALL() {
    for (WebSyncComponent* component : MainSyncConatiner::Get().GetComponets()) component->Flush();
}
