/*
 * Looks texts up in the localisation table and holds the current language. Once the tables exist,
 * their own `language` field is the one that counts; until then a static variable stands in.
 * `ServeLayouts` passes the language to the fonts and the lookup to the layouts.
 */
#include "framework/LocalizeExtention.h"

#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/ui/TextSource.h"
#include "framework/config/EnumNames.h"
#include "tables/rows/TextTables.h"

namespace Zun::LocalizeExtention {
namespace {

/// Before the tables exist, and for a game that cannot load them, which still speaks to its player.
Config::Language& LanguageWithoutTables() {
    static Config::Language language = Config::Language::en;
    return language;
}

// With tables loaded, an unknown key gives nullopt, while a known key without a translation gives
// an empty text. Without tables, every key gives an empty text.
std::optional<std::string> FindString(const std::string& key) {
    if (Tables::Exists() && !GetTable<Localize>().Find(key)) return std::nullopt;
    return GetString(key);
}

}  // namespace

std::string GetString(const Localize& tableData, const std::string& key) {
    const LocalizeData* row = key.empty() ? nullptr : tableData.Find(key);
    return row ? row->In(tableData.language) : "";
}

std::string GetString(const std::string& key) {
    return Tables::Exists() ? GetString(GetTable<Localize>(), key) : "";
}

void SetLanguage(Config::Language language) {
    // Written even when tables exist, so both places agree.
    LanguageWithoutTables() = language;
    if (Tables::Exists()) GetTable<Localize>().language = language;
    if (Scene::Exists()) ServeLayouts();
}

void ServeLayouts() {
    Fonts::Current().SetLanguage(Config::ToString(GetLanguage()));
    TextSource::Current().SetLookup(FindString);
}

Config::Language GetLanguage() {
    return Tables::Exists() ? GetTable<Localize>().language : LanguageWithoutTables();
}

}  // namespace Zun::LocalizeExtention
