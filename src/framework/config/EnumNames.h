#pragma once

#include <string>

#include "framework/config/Config.h"

/// The names of enum members, for analytics events and the keys built from them. A range marker that shares its
/// number with a member gives that member's name, and a number without a member gives its digits.
namespace Config {

std::string ToString(TYPE_ITEM value);
std::string ToString(TYPE_GOODS value);
std::string ToString(TYPE_GRADE value);
std::string ToString(TYPE_EQUIPMENT value);
std::string ToString(TYPE_AD_EVENT value);
std::string ToString(TYPE_CLIENT_REWARD value);
std::string ToString(SHOP_CATEGORY value);
std::string ToString(SHOP_SUMMON value);
std::string ToString(QUEST value);
std::string ToString(TYPE_DUNGEON value);
std::string ToString(TYPE_RANKING value);
std::string ToString(TIER_ADVANCEMENT value);
std::string ToString(TYPE_SERVER value);
std::string ToString(Language value);
std::string ToString(TYPE_STAT_BASE value);
std::string ToString(TYPE_BATTLE value);
std::string ToString(TYPE_ATTRIBUTE value);
std::string ToString(SKILL_SLOT value);

}  // namespace Config
