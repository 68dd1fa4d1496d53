#include "tables/rows/TextTables.h"

#include "tables/Columns.h"

namespace Zun {

void LocalizeData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, ko, en, ja, zh_cht, zh_chs, th, es, fr, de);
}

const std::string& LocalizeData::In(Config::Language language) const {
    switch (language) {
        case Config::Language::en: return en;
        case Config::Language::ja: return ja;
        case Config::Language::zh_cht: return zh_cht;
        case Config::Language::zh_chs: return zh_chs;
        case Config::Language::th: return th;
        case Config::Language::es: return es;
        case Config::Language::fr: return fr;
        case Config::Language::de: return de;
        default: return ko;
    }
}

void ProfanityFilterData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, text);
}

}  // namespace Zun
