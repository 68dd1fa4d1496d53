"""The pace of the game. Every battle is sized by its depth: the number of the main stage, from 1, that it resembles."""

import math

from rows import TUNING

CHAPTERS = 25
STAGES_PER_CHAPTER = 20


def curve(points):
    """A function through the given points that grows by a constant ratio between one and the next."""

    def value(x):
        xs = sorted(points)
        x = min(max(x, xs[0]), xs[-1])
        left, right = next(pair for pair in zip(xs, xs[1:]) if x <= pair[1])
        return points[left] * (points[right] / points[left]) ** ((x - left) / (right - left))

    return value


# About one second of the damage that a player deals on arriving at a depth.
monster_health = curve(
    {1: 20, 5: 45, 10: 115, 20: 520, 40: 2600, 60: 9.5e3, 100: 68e3, 150: 540e3, 200: 5e6, 300: 110e6, 400: 1.3e9, 500: 6e9}
)

# The health that a player has on arriving at a depth.
hero_health = curve(
    {1: 200, 5: 380, 10: 650, 20: 2000, 40: 6500, 60: 15e3, 100: 70e3, 150: 240e3, 200: 750e3, 300: 4.9e6, 400: 24e6, 500: 75e6}
)

# The regeneration a second of the weakest hero that has beaten the boss before a depth: a new hero's at first, then
# that of a player who has done only what the guide asks, then about half of what a player who spends everything has
# there. An ordinary monster is sized so that this regeneration outlasts it on a stage repeated for hours.
holding_regeneration = curve(
    {1: 3, 10: 3, 11: 5, 20: 5, 21: 10, 33: 15, 37: 20, 50: 25, 64: 30, 81: 45, 100: 55, 150: 90, 200: 150, 300: 300,
     500: 600}
)

# The share of that health which one blow takes. The first boss can be beaten without a single upgrade.
monster_blow = curve({1: 0.006, 5: 0.006, 20: 0.012, 500: 0.016})
boss_blow = curve({5: 0.022, 10: 0.04, 20: 0.06, 500: 0.07})
# A main stage's boss, past the first chapter, hits harder than a trial's: it alone holds the pace, since the ordinary
# monsters there never wear a hero down.
stage_boss_blow = curve({5: 0.022, 10: 0.04, 20: 0.06, 21: 0.115, 500: 0.135})

# The depth that a player has reached at a hero level.
depth_at_level = curve({1: 1, 5: 5, 14: 20, 27: 40, 43: 60, 98: 100, 174: 150, 292: 200, 583: 300, 999: 420})


def chapter_and_stage(depth):
    chapter, stage = divmod(round(depth) - 1, STAGES_PER_CHAPTER)
    return chapter + 1, stage + 1


def per_kill(goods, depth):
    """The "gold" or "exp" that the game pays for a kill at a depth."""
    chapter, stage = chapter_and_stage(depth)
    per_chapter, offset, exponent = (TUNING[f"battle_stage_{goods}_drop_value{n}"] for n in (1, 2, 3))
    return ((per_chapter * chapter + stage - offset) * TUNING[f"battle_stage_default_d_{goods}"]) ** exponent


def level_cost(level):
    """The experience that the hero's next level costs at a level, reckoned as the game does."""
    units = level * TUNING["c_growth_default_exp_p_count"]
    return round(units ** TUNING["c_growth_exp_value1"]) * TUNING["c_growth_exp_value2"]


def _level_for(value, base, per_level):
    return max(1, round((value - base) / per_level) + 1)


def attack_level(attack):
    return _level_for(attack, TUNING["m_atk_value"], TUNING["m_atk_calculation_value"] / 2)


def attack_level_at_most(attack):
    """The highest attack level whose blow does not exceed `attack`."""
    return max(1, math.floor((attack - TUNING["m_atk_value"]) / (TUNING["m_atk_calculation_value"] / 2)) + 1)


def blow_seconds(chapter):
    """The seconds between two blows of a monster whose attack speed level is the chapter."""
    steps = TUNING["m_atk_speed_calculation_value"] * (chapter - 1) / 2
    return TUNING["atk_speed_standard"] / (TUNING["atk_speed_basic"] + TUNING["m_atk_speed_value"] + steps)


def pool_level(stat, amount):
    """The level at which a monster's "m_hp", "m_hp_healing_sec" or "shield_hp" comes to an amount."""
    per_level = TUNING[f"{stat}_calculation_value"] / TUNING[f"{stat}_calculation_value2"]
    return _level_for(amount, TUNING[f"{stat}_value"], per_level)


def object_level(health):
    """The defended object grows as the hero's health stat does."""
    return _level_for(health, TUNING["c_stat_value5"], TUNING["hp_calculation_value"] / 2)
