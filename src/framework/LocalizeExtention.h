#pragma once

#include <string>

#include "framework/config/SettingEnums.h"

namespace Zun {

class Localize;

/// Every text that the player reads is looked up here.
namespace LocalizeExtention {

/// The text of `key` in the player's language. It is empty when the key or its translation is missing: no other
/// language stands in.
std::string GetString(const Localize& tableData, const std::string& key);
/// The same from the loaded tables; empty before they are loaded.
std::string GetString(const std::string& key);

/// The player data sets the language. Later lookups, the notation of large numbers, the fonts and the texts that
/// layouts name by key all follow it at once. Before the tables are loaded it is held for what does without them.
void SetLanguage(Config::Language language);
Config::Language GetLanguage();

/// Makes these texts, in the current language, the ones that layouts show. Call it again once the tables have changed.
void ServeLayouts();

}  // namespace LocalizeExtention

using LocalizeExtention::GetString;

}  // namespace Zun
