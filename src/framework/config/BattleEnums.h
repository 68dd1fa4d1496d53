#pragma once

// Battles, their units, and the slots and presets that heroes fill.

namespace Config {

/// The battle mode.
enum class TYPE_BATTLE { NONE = 0, NORMAL = 1, DUNGEON = 2, ADVANCEMENT = 3, ARENA = 4 };

enum class TYPE_STAGE { NONE = 0, NORMAL = 1, BOSS = 2 };

/// A unit's animation state; indexes STR_STATE.
enum class TYPE_STATE {
    NONE = -1,
    IDLE = 0,
    RUN = 1,
    ATTACK = 2,
    SKILL_1 = 3,
    SKILL_2 = 4,
    SKILL_3 = 5,
    DEATH = 6,
    ATTACK_1 = 7,
    ATTACK_2 = 8,
    PLAY = 9,
    IDLE_1 = 10,
    IDLE_2 = 11,
    ENTRANCE = 12,
};

/// The side a unit fights on.
enum class TYPE_UNIT { NONE = 0, ALLY = 1, ENEMY = 2 };

enum class TYPE_CHARACTER { NONE = 0, NORMAL = 1, BOSS = 2 };

/// The role of a unit.
enum class TYPE_CHARACTER_PART { NONE = 0, MAIN = 1, LINK = 2, OBJECT = 3, ARENA = 4 };

/// A hero's passive slot.
enum class TYPE_CHARACTER_PASSIVE { PASSIVE_1 = 0, PASSIVE_2 = 1, PASSIVE_3 = 2, END = 3, START = 0 };

/// Melee or ranged.
enum class TYPE_ATTACK { NONE = 0, SHORT = 1, LONG = 2 };

enum class DIRECTION { NONE = 0, RIGHT = 1, LEFT = 2 };

/// Whether an attack's effect shows at the attacker or at the target.
enum class TYPE_SHOW_EFFECT { NONE = -1, SHOW_IS = 0, SHOW_TARGET = 1 };

/// An element (FIRE to THUNDER), or the outcome of one element against another (NORMAL to STRONG).
enum class TYPE_ATTRIBUTE {
    NONE = 0,
    FIRE = 1,
    WATER = 2,
    NATURE = 3,
    THUNDER = 4,
    END = 5,
    NORMAL = 6,
    WEAK = 7,
    STRONG = 8,
    START = 1,
};

enum class SKILL_SLOT { NONE = -1, SKILL_1 = 0, SKILL_2 = 1, SKILL_3 = 2, END = 3, START = 0 };

/// A place in the link-hero line-up.
enum class LINK_SLOT {
    NONE = -1,
    LINK_1 = 0,
    LINK_2 = 1,
    LINK_3 = 2,
    LINK_4 = 3,
    LINK_5 = 4,
    LINK_6 = 5,
    END = 6,
    START = 0,
};

/// A saved link-hero line-up.
enum class LINK_PRESET {
    NONE = -1,
    LINK_PRESET_1 = 0,
    LINK_PRESET_2 = 1,
    LINK_PRESET_3 = 2,
    LINK_PRESET_4 = 3,
    LINK_PRESET_5 = 4,
    END = 5,
    START = 0,
};

/// Whether a request places a link hero or removes it.
enum class LINK_MOUNT { MOUNT = 0, UNMOUNT = 1 };

/// A saved set of advancement options.
enum class ADVANCEMENT_SLOT {
    NONE = -1,
    ADVANCEMENT_1 = 0,
    ADVANCEMENT_2 = 1,
    ADVANCEMENT_3 = 2,
    ADVANCEMENT_4 = 3,
    ADVANCEMENT_5 = 4,
    END = 5,
    START = 0,
};

}  // namespace Config
