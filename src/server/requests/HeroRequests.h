#pragma once

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// The main hero's level and stats, the hero cards and the items. The three lists pass nothing.
class HeroRequests : public RequestSender {
public:
    void SendGetUseAbilityData(Callback callback = {});
    void SendGetUserHeroData(Callback callback = {});
    void SendGetUserItemData(Callback callback = {});
    void SendUseItems(int index, int count, Callback callback = {});
    void SendLevelHero(int count, Callback callback = {});
    /// A refusal reads the stat levels again and then passes nothing.
    void SendLevelUpAbility(Config::TYPE_STAT_BASE type, int count, Callback callback = {});
    /// No toast; a refusal passes nothing.
    void SendUpdateCombatPower(Callback callback = {});
};
