/*
 * Picks the text column for a language and returns a reference into the row, which is valid only
 * as long as the row is.
 */
#include "tables/rows/TextTables.h"

namespace Zun {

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
        // Korean has no case of its own.
        default: return ko;
    }
}

}  // namespace Zun
