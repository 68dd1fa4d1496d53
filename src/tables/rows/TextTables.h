#pragma once

#include <string>

#include "framework/config/SettingEnums.h"
#include "tables/Columns.h"
#include "tables/Tables.h"

namespace Zun {

/// A text in the nine languages.
struct LocalizeData {
    TABLE_ROW(LocalizeData, Optional,
        (std::string, idx, required),
        (std::string, ko), (std::string, en), (std::string, ja), (std::string, zh_cht), (std::string, zh_chs),
        (std::string, th), (std::string, es), (std::string, fr), (std::string, de));

    const std::string& Key() const { return idx; }
    /// The column of `language`; Korean for a number that is no language.
    const std::string& In(Config::Language language) const;
};
class Localize final : public Table<LocalizeData, std::string> {
public:
    /// The column that lookups read.
    Config::Language language = Config::Language::en;
};

/// A word that chat messages and nicknames must not contain.
struct ProfanityFilterData {
    TABLE_ROW(ProfanityFilterData, Required,
        (std::string, text));

    const std::string& Key() const { return text; }
};
class ProfanityFilter final : public Table<ProfanityFilterData, std::string> {};

}  // namespace Zun
