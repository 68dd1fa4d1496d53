#include "framework/LocalizeExtention.h"

#include "tables/rows/TextTables.h"

namespace Zun::LocalizeExtention {

std::string GetString(const Localize& tableData, const std::string& key) {
    const LocalizeData* row = key.empty() ? nullptr : tableData.Find(key);
    return row ? row->In(tableData.language) : "";
}

std::string GetString(const std::string& key) {
    return Tables::Exists() ? GetString(GetTable<Localize>(), key) : "";
}

void SetLanguage(Config::Language language) {
    GetTable<Localize>().language = language;
}

Config::Language GetLanguage() {
    return Tables::Exists() ? GetTable<Localize>().language : Config::Language::en;
}

}  // namespace Zun::LocalizeExtention
