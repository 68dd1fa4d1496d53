#include "server/ServerPart.h"

#include "server/WebNetworkManager.h"

template <class Part>
Part& Server() {
    return WebNetworkManager::Instance();
}

// The parts that WebNetworkManager is made of. A part missing here fails to link where it is used.
template AccountRequests& Server<AccountRequests>();
template HeroRequests& Server<HeroRequests>();
template EquipmentRequests& Server<EquipmentRequests>();
template SkillRequests& Server<SkillRequests>();
template BattleRequests& Server<BattleRequests>();
template ArenaRequests& Server<ArenaRequests>();
template MailRequests& Server<MailRequests>();
template QuestRequests& Server<QuestRequests>();
template ShopRequests& Server<ShopRequests>();
template AttendanceRequests& Server<AttendanceRequests>();
template RewardRequests& Server<RewardRequests>();
template EventRequests& Server<EventRequests>();
