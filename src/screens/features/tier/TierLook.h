#pragma once

#include <string>

#include "framework/config/Config.h"

class Sprite;

/// The names and badges of the advancement tiers, and the names of their options.
namespace TierLook {

std::string Name(Config::TIER_ADVANCEMENT tier);
Sprite Icon(Config::TIER_ADVANCEMENT tier);
std::string OptionName(Config::TYPE_BUFF buff);

}  // namespace TierLook
