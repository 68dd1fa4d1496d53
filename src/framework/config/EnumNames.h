#pragma once

#include <string>

#include "framework/config/Config.h"

/// The names of enum members, for analytics events and the keys built from them. A range marker that shares its
/// number with a member gives that member's name, and a number without a member gives its digits.
namespace Config {

std::string ToString(TYPE_EQUIPMENT value);
std::string ToString(TYPE_SERVER value);
std::string ToString(Language value);

}  // namespace Config
