/*
 * Converts enum members to their names by position in a list, so each list must keep the order of
 * its enum without gaps.
 */
#include "framework/config/EnumNames.h"

#include <initializer_list>

namespace Config {
namespace {

/// `names` are those of the consecutive members that begin at `first`.
template <class Enum>
std::string NameOf(Enum value, Enum first, std::initializer_list<const char*> names) {
    // Unsigned subtraction wraps for a value below `first`, so one comparison covers both ends:
    // server 2 gives "GlOBAL", while -1 and 3 give their digits.
    const auto offset = static_cast<size_t>(ToInt(value)) - static_cast<size_t>(ToInt(first));
    return offset < names.size() ? names.begin()[offset] : std::to_string(ToInt(value));
}

}  // namespace

std::string ToString(TYPE_EQUIPMENT value) {
    return NameOf(value, TYPE_EQUIPMENT::NONE, {"NONE", "WEAPON", "ARMOR", "ACCESSORLES", "END"});
}

std::string ToString(TYPE_SERVER value) {
    return NameOf(value, TYPE_SERVER::NONE, {"NONE", "KR", "GlOBAL"});
}

std::string ToString(Language value) {
    return NameOf(value, Language::en, {"en", "ko", "ja", "zh_cht", "zh_chs", "th", "es", "fr", "de"});
}

}  // namespace Config
