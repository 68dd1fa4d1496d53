/*
 * Holds the text keys, animation names, chat rooms and language names that are looked up by enum
 * member. The arrays are indexed by the member's number, so the order of their entries is part of
 * their meaning. The two long stat lists are joined at compile time from their own basic keys and
 * one shared tail.
 */
#include "framework/config/Config.h"

#include <algorithm>

namespace Config {

// Move speed is absent, so a `TYPE_STAT` number does not fit here: index 4 is the HP key, while in
// `STR_STAT` it is the move speed key.
const std::array<const char*, 6> STR_BASE_STAT = {"str_stat_atk",       "str_stat_crt_prob", "str_stat_crt_value",
                                                  "str_stat_atk_speed", "str_stat_hp",       "str_stat_hp_healing"};

namespace {

// The order must follow the stat enums. A key inserted here shifts all later ones in both lists
// that end with it.
constexpr std::array kSpecialStatKeys = {
    "str_stat_double_prob",
    "str_stat_double_dmg",
    "str_stat_splash_prob",
    "str_stat_splash_dmg",
    "str_stat_counter_prob",
    "str_stat_counter_dmg",
    "str_stat_healing_decrease_prob",
    "str_stat_healing_decrease_time",
    "str_stat_healing_decrease_value",
    "str_stat_atk_healing_prob",
    "str_stat_atk_healing_value",
    "str_stat_gold_add",
    "str_stat_exp_add",
    "str_stat_rebirth_add",
    "str_stat_attr_dmg_add",
    "str_stat_allskill_dmg_add",
    "str_stat_dmg_decrease",
    "str_stat_allskill_cooltime_decrease",
    "str_stat_speed_debuff_prob",
    "str_stat_speed_debuff_value",
    "str_stat_paralysis_prob",
    "str_stat_paralysis_time",
    "str_stat_c_range_m_decrease_hp",
    "str_stat_c_range_m_decrease_atk",
    "str_stat_f_away_m_decrease_hp",
    "str_stat_f_away_m_decrease_atk",
    "str_stat_boss_m_decrease_hp",
    "str_stat_boss_m_decrease_atk",
    "str_stat_object_hp_invincibility",
    "str_stat_link_damage",
    "str_stat_attr_damage_buff",
};

// The stat lists differ only in the basic stats that they begin with.
template <size_t N>
constexpr auto WithSpecialStats(const char* const (&basicKeys)[N]) {
    // The size follows from the arguments: 7 basic and 31 special keys make 38, 10 and 31 make 41.
    // If a list grows without its declared size, the assignment to the array no longer compiles.
    std::array<const char*, N + kSpecialStatKeys.size()> keys{};
    // The inner copy runs first and returns the position after the last basic key, where the
    // special keys then begin.
    std::ranges::copy(kSpecialStatKeys, std::ranges::copy(basicKeys, keys.begin()).out);
    return keys;
}

}  // namespace

// `constinit` guarantees that the list is ready before any dynamic initialisation, so static
// objects elsewhere may read it while they are built.
constinit const std::array<const char*, 38> STR_STAT = WithSpecialStats({
    "str_stat_atk",
    "str_stat_crt_prob",
    "str_stat_crt_value",
    "str_stat_atk_speed",
    "str_stat_move_speed",
    "str_stat_hp",
    "str_stat_hp_healing",
});

// Three more basic keys than in `STR_STAT` move the tail: the double-attack chance is at 10 here
// and at 7 there.
constinit const std::array<const char*, 41> STR_DETAIL_STAT = WithSpecialStats({
    "str_stat_atk2",
    "str_stat_crt_prob2",
    "str_stat_crt_value2",
    "str_stat_atk_speed2",
    "str_stat_move_speed2",
    "str_stat_hp2",
    "str_stat_hp_healing2",
    "str_stat_atk3",
    "str_stat_hp3",
    "str_stat_hp_healing3",
});

// `TYPE_STATE::NONE` is -1 and has no entry, so it must be ruled out before indexing.
const std::array<const char*, 13> STR_STATE = {"idle",    "run",    "attack",   "skill_1",  "skill_2",
                                               "skill_3", "death",  "attack_1", "attack_2", "play",
                                               "idle_1",  "idle_2", "entrance"};

// `TYPE_SERVER::NONE` has no room, so a lookup must allow for a missing entry.
const std::map<TYPE_SERVER, std::string> CATTING_ROOM_STRINGS = {{TYPE_SERVER::KR, "COMMON-01"},
                                                                 {TYPE_SERVER::GlOBAL, "COMMON-02"}};

std::string FromLanguage(Language language) {
    static const std::map<Language, const char*> LANGUAGE_STRINGS = {
        {Language::ko, "한국어"},        {Language::en, "English"},       {Language::ja, "日本語"},
        {Language::zh_cht, "中文 繁體"}, {Language::zh_chs, "中文 简体"}, {Language::th, "ภาษาไทย"},
        {Language::es, "Español"},       {Language::fr, "Français"},      {Language::de, "Deutsch"},
    };
    // A number cast to `Language` may match no member, so the lookup must not assume a hit.
    const auto found = LANGUAGE_STRINGS.find(language);
    return found == LANGUAGE_STRINGS.end() ? "" : found->second;
}

}  // namespace Config
