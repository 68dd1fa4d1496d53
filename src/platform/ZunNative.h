#pragma once

#include <string>

/// What the game asks of the operating system.
namespace ZunNative {

/// The player's locale: a language code, perhaps followed by "_" and a region, such as "ko_KR".
std::string getLocaleCode();

}  // namespace ZunNative
