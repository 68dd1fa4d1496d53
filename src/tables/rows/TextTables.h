#pragma once

#include <string>

#include "framework/config/SettingEnums.h"
#include "tables/Tables.h"

namespace Zun {

/// A text in the nine languages.
struct LocalizeData {
    std::string idx;
    std::string ko, en, ja, zh_cht, zh_chs, th, es, fr, de;

    const std::string& Key() const { return idx; }
    void SetData(const Value& row);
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
    std::string text;

    const std::string& Key() const { return text; }
    void SetData(const Value& row);
};
class ProfanityFilter final : public Table<ProfanityFilterData, std::string> {};

}  // namespace Zun
