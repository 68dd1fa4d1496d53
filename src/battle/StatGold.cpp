/*
 * Supplies the running Christmas event's value to the StatGold overload that takes a discount, or
 * 0 without an active event.
 */
#include "battle/StatGold.h"

#include "framework/GameRoot.h"
#include "player/events/ZunEventSystem.h"

namespace BattleRelated {

uint64_t StatGold(Config::TYPE_STAT_BASE type, int level, int grothLevel) {
    const auto sale = GameRoot::Instance().EventSystem().GetEventData(Config::TYPE_EVENT::CHRISTMAS_BUFF);
    return StatGold(type, level, grothLevel, sale && sale->IsEventActive() ? sale->Value : 0);
}

}  // namespace BattleRelated
