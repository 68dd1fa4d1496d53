#pragma once

#include <array>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Color.h"
#include "framework/config/BattleEnums.h"
#include "framework/config/ContentEnums.h"
#include "framework/config/ItemEnums.h"
#include "framework/config/SettingEnums.h"
#include "framework/config/StatEnums.h"

/// The constants and enums that the whole game shares. Atlases and colours are in framework/ConfigAsset.h.
///
/// Tables, server messages and saved records carry enums as numbers, so no member may be renumbered.
/// START, END and MAX only mark ranges.
namespace Config {

/// The number of an enum member.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

constexpr int ONE = 1;

// Tables.
/// What a text cell holds when it is empty.
inline constexpr char TABLE_STRING_EMPTY[] = "none";
/// The key of the tuning value that holds the version of the tables.
inline constexpr char TABLE_VERSION[] = "table_version";

// Skeleton skins, animations and events.
inline constexpr char SPINE_SKIN_BASIC[] = "basic";
inline constexpr char SPINE_SKIN_BLACK[] = "black";
inline constexpr char SHIELD_OFF[] = "shield_off";
inline constexpr char SHIELD_ON[] = "shield_on";
inline constexpr char SHIELD_ICON_OFF[] = "shield_icon_2";
inline constexpr char SHIELD_ICON_ON[] = "shield_icon_1";
inline constexpr char LINK_EFFECT_ON_ANIM[] = "link_effect_on";
inline constexpr char LINK_EFFECT_OFF_ANIM[] = "link_effect_off";
inline constexpr char EVENT_HIT[] = "hit";
inline constexpr char EVENT_SOUND[] = "sound";

// The sorting layers of effects in front of and behind the characters.
inline constexpr char SORTING_LAYER_CHARACTER_UP[] = "CharacterUpEffect";
inline constexpr char SORTING_LAYER_CHARACTER_DOWN[] = "CharacterDownEffect";

// Animator triggers and flags.
inline constexpr char ANIM_PLAY[] = "Play";
inline constexpr char ANIM_ISON[] = "IsOn";
inline constexpr char ANIM_MENU_ON[] = "Pressed_On";
inline constexpr char ANIM_MENU_OFF[] = "Pressed_Off";
inline constexpr char ANIM_ON[] = "On";
inline constexpr char ANIM_OFF[] = "Off";
inline constexpr char ANIM_QUEST_COMPLETE[] = "IsComplete";
inline constexpr char ANIM_GET_SOUL[] = "GetSoul";

// Preference keys.
inline constexpr char KEY_PLAYERPREFS_OPTION[] = "Option";
inline constexpr char KEY_PLAYERPREFS_PLAY_OPTION[] = "PlayOption";
inline constexpr char KEY_PLAYERPREFS_PLAY_USER[] = "PlayUser";
inline constexpr char KEY_PLAYERPREFS_DEVICE[] = "Device";
inline constexpr char TRACKING_SAVE_KEY[] = "TrackingEnabled";

/// How an event's end and a mail's deletion date are shown.
inline constexpr char FORMAT_DATE[] = R"(MM\/dd\/yyyy hh\:mm\:ss tt)";

// Heroes and battle.
constexpr float TIME_TENTHS_SEC = 0.1f;
/// Distance units per second of the dash that the main hero makes with its first skill.
constexpr float MAIN_SKILL_1_SPEED = 500;
constexpr int MAIN_CHARACTER_IDX = 1;
/// The unit that the player protects in the defense dungeon.
constexpr int DUNGEON_DEFENSE_OBJ_IDX = 10;
constexpr int SKILL_COUNT = 3;
constexpr int PASSIVE_BUFF_COUNT = 3;
constexpr int EQUIPMENT_OPTION_COUNT = 3;
constexpr int EQUIPMENT_MAX_TIER = 5;

// How many objects the pools make in advance, and the caps on those in flight.
constexpr int POOLING_COUNT = 5;
constexpr int POOLING_DAMAGE_COUNT = 5;
constexpr int POOLING_PROJECTILE_COUNT = 5;
constexpr int POOLING_PROJECTILE_COUNT_MAX = 20;
constexpr int POOLING_EFFECT_COUNT = 10;
constexpr int POOLING_DROP_COUNT = 0;
constexpr int POOLING_DEFAULT_REWARD_COUNT = 10;
constexpr int POOLING_EFFECT_SOUL_COUNT = 5;
constexpr int POOLING_EFFECT_GOLD_COUNT = 3;

// Periodic requests.
constexpr int SEND_HUNT_COUNT = 10;
constexpr double SEND_HUNT_INTERVAL_SEC = 10;
constexpr int RANKING_TIME_UPDATE_MINUATE = 10;
constexpr int NOTICE_UPDATE_MINUATE = 30;
constexpr int PLAY_TIME_QUEST_UPDATE_SECOND = 300;
constexpr int OFFLINE_TIME_UPDATE_MINUATE = 5;

/// Cells that the quest list makes in advance.
constexpr int QUEST_DEFAULT_COUNT = 20;
/// Reward slots of a shop package.
constexpr int SHOP_PACKAGE_COUNT = 5;

// Items that the code knows by number; each ..._TYPE is TYPE_ITEM::ITEM.
constexpr int TIRE_BUFF_CHANGE_ITEM_TYPE = 1;
constexpr int TIRE_BUFF_CHANGE_ITEM_IDX = 8;
constexpr int EVENT_BURGERQUEEN_ITEM_TYPE = 1;
constexpr int EVENT_BURGERQUEEN_ITEM_IDX_1 = 9;
constexpr int EVENT_BURGERQUEEN_ITEM_IDX_2 = 10;
constexpr int EVENT_BURGERQUEEN_ITEM_IDX_3 = 11;
constexpr int SAPPHIRE_SUMMON_TICKET_TYPE = 1;
constexpr int SAPPHIRE_SUMMON_TICKET_IDX = 12;

constexpr Color InvisibleColor{1, 1, 1, 0};

constexpr TYPE_SERVER DEFAULT_SERVER = TYPE_SERVER::GlOBAL;
/// The chat room of each server.
extern const std::map<TYPE_SERVER, std::string> CATTING_ROOM_STRINGS;

/// Text keys by TYPE_STAT_BASE.
extern const std::array<const char*, 6> STR_BASE_STAT;
/// Text keys by TYPE_STAT.
extern const std::array<const char*, 38> STR_STAT;
/// Text keys by TYPE_DETAIL_STAT.
extern const std::array<const char*, 41> STR_DETAIL_STAT;
/// Skeleton animation names by TYPE_STATE.
extern const std::array<const char*, 13> STR_STATE;

/// The language's name for itself; empty for a number that is no language.
std::string FromLanguage(Language language);

}  // namespace Config
