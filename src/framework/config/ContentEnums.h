#pragma once

// Quests, events, dungeons, rankings and advancement.

namespace Config {

/// A category of quests.
enum class QUEST { NONE = 0, ALWAYS = 1, DAILY = 2, REPEAT = 3, ACHIEVEMENT = 4, END = 5, START = 1 };

/// What a quest counts.
enum class TYPE_QUEST {
    NONE = 0,
    ATK_UPGRADE = 1,
    CRT_PROB_UPGRADE = 2,
    CRT_ATK_UPGRADE = 3,
    ATK_SPEED_UPGRADE = 4,
    HP_MAX_UPGRADE = 5,
    HP_HEALING_UPGRADE = 6,
    EQUIPMENT_SUMMON = 7,
    EQUIPMENT_EVOLUTION = 8,
    EQUIPMENT_UPGRADE = 9,
    SKILL_UPGRADE = 10,
    CHARACTER_SUMMON = 11,
    CHARACTER_ACQUIRE = 12,
    CHAPTER_CLEAR = 13,
    CHARACTER_LEVEL_UP = 14,
    AD_VIEW = 15,
    PLAY_TIME = 16,
    MONSTER_HUNT = 17,
    EQUIPMENT_SUMMON_TOTAL_LEVEL = 18,
    REPEAT_QUEST_TOTAL_LEVEL = 19,
    DAILY_QUEST_COMPLEATE = 20,
};

/// A kind of live event.
enum class TYPE_EVENT {
    NONE = 0,
    BLESSING = 1,
    CHRISTMAS_BUFF = 2,
    HOTTIME = 3,
    SUMMON_DISCOUNT = 4,
    HOTTIME_EVENT = 5,
    PICKUP_SUMMON_EVENT = 6,
    SAPPHIRE_SUMMON_EVENT = 7,
    BURGERQUEEN = 8,
};

/// A board of the trade event.
enum class TYPE_BURGERQUEEN { NONE = 0, TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3, END = 3, START = 1 };

/// The upgrade multiplier of the growth page.
enum class TYPE_GROTH { NONE = -1, X1 = 0, X10 = 1, X100 = 2, X1000 = 3, END = 4, START = 0 };

/// The speaker of a battle talk bubble.
enum class TYPE_TALKING { NONE = 0, TAVRIN = 1 };

enum class TYPE_DUNGEON { NONE = 0, EQUIPMENT = 1, DEFENSE = 2, GOLD = 3, EXP = 4, PVP = 5, END = 6, START = 1 };

/// A ranking board.
enum class TYPE_RANKING { NONE = 0, STAGE = 1, LEVEL = 2, PLAYTIME = 3, DUNGEON = 4, PVP = 5, END = 6, START = 1 };

/// A kind of settlement reward.
enum class TYPE_RANKING_REWARD { NONE = -1, LAB = 0, ARENA_SEASON = 1, ARENA_RANKING = 2, END = 3, START = 0 };

/// The player's advancement tier.
enum class TIER_ADVANCEMENT {
    NONE = 0,
    IRON = 1,
    BRONZE = 2,
    SILVER = 3,
    GOLD = 4,
    PLATINUM = 5,
    DIAMOND = 6,
    MASTER = 7,
    START = 0,
    END = 7,
};

/// The tier of an advancement option's buff.
enum class TIER_OPTION_ADVANCEMENT {
    NONE = 0,
    TIER_1 = 1,
    TIER_2 = 2,
    TIER_3 = 3,
    TIER_4 = 4,
    TIER_5 = 5,
    TIER_6 = 6,
    START = 0,
    END = 6,
    MAX = 6,
};

/// The group of a combat-power contribution.
enum class TYPE_MAIN_COMBAT { NONE = 0, MAINCHARACTER = 1, LINKCHARACTER = 2, EQUIPMENT = 3 };

/// The sub-group of a combat-power contribution.
enum class TYPE_SUB_COMBAT { NONE = 0, STAT_LEVEL = 1, SKILL_LEVEL = 2, EQUIPMENT_LEVEL = 3 };

}  // namespace Config
