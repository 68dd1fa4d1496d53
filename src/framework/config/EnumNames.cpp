#include "framework/config/EnumNames.h"

#include <initializer_list>

namespace Config {
namespace {

/// `names` are those of the consecutive members that begin at `first`.
template <class Enum>
std::string NameOf(Enum value, Enum first, std::initializer_list<const char*> names) {
    const auto offset = static_cast<size_t>(ToInt(value)) - static_cast<size_t>(ToInt(first));
    return offset < names.size() ? names.begin()[offset] : std::to_string(ToInt(value));
}

}  // namespace

std::string ToString(TYPE_ITEM value) {
    return NameOf(
        value, TYPE_ITEM::NONE,
        {"NONE", "ITEM", "CARD", "EQUIPMENT", "ITEM_RANDOM", "GOODS", "CARD_GRADE", "PACKAGE", "BUFF", "SOUL"});
}

std::string ToString(TYPE_GOODS value) {
    return NameOf(value, TYPE_GOODS::NONE, {"NONE", "RUBY", "GOLD", "EXP", "SAPPHIRE", "MILEAGE"});
}

std::string ToString(TYPE_GRADE value) {
    return NameOf(value, TYPE_GRADE::NONE, {"NONE", "N", "R", "S", "SR", "U", "UR", "END"});
}

std::string ToString(TYPE_EQUIPMENT value) {
    return NameOf(value, TYPE_EQUIPMENT::NONE, {"NONE", "WEAPON", "ARMOR", "ACCESSORLES", "END"});
}

std::string ToString(TYPE_AD_EVENT value) {
    return NameOf(value, TYPE_AD_EVENT::NONE, {"NONE", "GOLD", "TICKET", "END"});
}

std::string ToString(TYPE_CLIENT_REWARD value) {
    return value == TYPE_CLIENT_REWARD::NONE ? "NONE" : NameOf(value, TYPE_CLIENT_REWARD::GOLD, {"GOLD", "TICKET"});
}

std::string ToString(SHOP_CATEGORY value) {
    return NameOf(value, SHOP_CATEGORY::NONE,
                  {"NONE", "PACKAGE", "GOODS", "FREE_GOODS", "MILEAGE", "PACKAGE_EVENT", "END"});
}

std::string ToString(SHOP_SUMMON value) {
    return NameOf(value, SHOP_SUMMON::NONE,
                  {"NONE", "CHARACTER", "WEAPON", "ARMOR", "ACCESSORLES", "PICKUP", "SOUL", "SAPPHIRE", "END"});
}

std::string ToString(QUEST value) {
    return NameOf(value, QUEST::NONE, {"NONE", "ALWAYS", "DAILY", "REPEAT", "ACHIEVEMENT", "END"});
}

std::string ToString(TYPE_DUNGEON value) {
    return NameOf(value, TYPE_DUNGEON::NONE, {"NONE", "EQUIPMENT", "DEFENSE", "GOLD", "EXP", "PVP", "END"});
}

std::string ToString(TYPE_RANKING value) {
    return NameOf(value, TYPE_RANKING::NONE, {"NONE", "STAGE", "LEVEL", "PLAYTIME", "DUNGEON", "PVP", "END"});
}

std::string ToString(TIER_ADVANCEMENT value) {
    return NameOf(value, TIER_ADVANCEMENT::NONE,
                  {"NONE", "IRON", "BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "MASTER"});
}

std::string ToString(TYPE_SERVER value) {
    return NameOf(value, TYPE_SERVER::NONE, {"NONE", "KR", "GlOBAL"});
}

std::string ToString(Language value) {
    return NameOf(value, Language::en, {"en", "ko", "ja", "zh_cht", "zh_chs", "th", "es", "fr", "de"});
}

std::string ToString(TYPE_STAT_BASE value) {
    return NameOf(value, TYPE_STAT_BASE::NONE,
                  {"NONE", "ATK", "CRT_PROB", "CRT_DMG", "ATK_SPEED", "HP", "HP_HEALING_SEC", "END"});
}

std::string ToString(TYPE_BATTLE value) {
    return NameOf(value, TYPE_BATTLE::NONE, {"NONE", "NORMAL", "DUNGEON", "ADVANCEMENT", "ARENA"});
}

std::string ToString(TYPE_ATTRIBUTE value) {
    return NameOf(value, TYPE_ATTRIBUTE::NONE,
                  {"NONE", "FIRE", "WATER", "NATURE", "THUNDER", "END", "NORMAL", "WEAK", "STRONG"});
}

std::string ToString(SKILL_SLOT value) {
    return NameOf(value, SKILL_SLOT::NONE, {"NONE", "SKILL_1", "SKILL_2", "SKILL_3", "END"});
}

}  // namespace Config
