"""The main stages, the dungeons and the tier trials."""

import math
from typing import NamedTuple

import curves
import summons
from curves import CHAPTERS, STAGES_PER_CHAPTER
from rows import GRADES, ITEM, NOTHING, RANDOM, dice, numbered, rubies, sapphires, stones, tidy, tomes

FIRE, WATER, NATURE, THUNDER = 1, 2, 3, 4
ORDINARY, BOSS = 1, 2
BOSS_EVERY = 5
TREASURE_GOBLIN, MIMIC, STAR_SPRITE = 1034, 3001, 3002


class Hero(NamedTuple):
    health: float
    regeneration: float
    damage: float


# What a player has who has done only what the guide asks: hero level 3, the first upgrades and the gift's swords.
GUIDED_HERO = Hero(health=270, regeneration=5, damage=70)
# The share of its health that the guided hero may lose to one of the first chapter's lesser bosses.
GUIDED_BOSS_LOSS = 0.6
# What that player has, by the depth of the boss, when it should beat each boss from 1-20 to 4-10, once it has also done
# after each fall what the death guide says: levelled its hero and spent its gold on attack and health. It has no gear
# beyond the gift's swords, no link heroes and no dungeon's pay, so it grows far slower than a player who uses them, who
# beats these bosses on arrival; sized for its strength a few minutes after it arrives, each holds it for a fall or two
# and never for ten minutes. Its gold and levels alone never make up for the gear it lacks: a boss sized for a player
# with gear, four times its attack, would hold it for hours, so none is met in its first hour and a half. It reaches the
# third chapter's last boss at the end of its first hour, and the fourth chapter's second some fifteen minutes later.
FOLLOWER_AT_BOSS = {
    20: Hero(health=950, regeneration=12, damage=280),
    25: Hero(health=1300, regeneration=14, damage=390),
    30: Hero(health=1650, regeneration=16, damage=460),
    35: Hero(health=2050, regeneration=18, damage=535),
    40: Hero(health=2100, regeneration=19, damage=540),
    45: Hero(health=2500, regeneration=21, damage=610),
    50: Hero(health=2700, regeneration=23, damage=645),
    55: Hero(health=2900, regeneration=24, damage=680),
    60: Hero(health=2900, regeneration=26, damage=760),
    65: Hero(health=3300, regeneration=28, damage=820),
    70: Hero(health=3600, regeneration=29, damage=850),
}
# It may lose all its health to them: at that strength it just wins.
FOLLOWER_BOSS_LOSS = 1
TRADE_EVENT_DROPS = [(ITEM, 9, 1, 0.03), (ITEM, 10, 1, 0.02), (ITEM, 11, 1, 0.01)]


class Region(NamedTuple):
    rid: int
    music: str
    elements: tuple
    monsters: tuple
    boss: int


REGIONS = (
    Region(10014, "bgm_field", (NATURE, WATER), (1010, 1020, 1050, 1030), 2010),
    Region(10017, "bgm_forest", (NATURE, FIRE), (1020, 1030, 1040, 1110), 2020),
    Region(10020, "bgm_field", (THUNDER, FIRE), (1080, 1100, 1050, 1060), 2030),
    Region(10023, "bgm_forest", (WATER, THUNDER), (1010, 1100, 1040, 1070), 2040),
    Region(10026, "bgm_dungeon", (FIRE, THUNDER), (1090, 1100, 1080, 1070), 2050),
    Region(10029, "bgm_dungeon", (THUNDER, WATER), (1040, 1090, 1060, 1120), 2060),
)


def region_at(depth):
    """The chapters tour the regions; each new tour shifts their elements by one."""
    chapter, _ = curves.chapter_and_stage(depth)
    tour, place = divmod(chapter - 1, len(REGIONS))
    region = REGIONS[place]
    return region._replace(elements=tuple((element + tour - 1) % 4 + 1 for element in region.elements))


def line_up(monsters):
    """The monster columns for (id, chance) pairs."""
    return numbered(("m_idx", "m_prob"), monsters, 5)


def pack_at(depth):
    """A chapter opens with two kinds of monster and brings in the others as it goes."""
    region = region_at(depth)
    _, stage = curves.chapter_and_stage(depth)
    chances = (0.625, 0.375) if stage < 3 else (0.5, 0.25, 0.25) if stage < 8 else (0.25,) * 4
    ids = [base + region.elements[place % 2] for place, base in enumerate(region.monsters)]
    return [(idx - 1 if idx == TREASURE_GOBLIN else idx, chance) for idx, chance in zip(ids, chances)]


def boss_at(depth):
    """A chapter's last boss wears the region's own element; the lesser ones wear the others."""
    region = region_at(depth)
    _, stage = curves.chapter_and_stage(depth)
    return [(region.boss + (region.elements[0] + stage // BOSS_EVERY - 1) % 4 + 1, 1)]


def strength(depth, is_boss=False, hardest_blow=math.inf, boss_blow=curves.boss_blow):
    """The columns that size a battle's monsters."""
    health = curves.monster_health(depth)
    blow = boss_blow(depth) if is_boss else curves.monster_blow(depth)
    chapter, _ = curves.chapter_and_stage(depth)
    heals = chapter > 5 and not is_boss
    blow = curves.hero_health(depth) * blow
    return {
        "type": BOSS if is_boss else ORDINARY,
        "atk_lv": curves.attack_level(blow) if blow <= hardest_blow else curves.attack_level_at_most(hardest_blow),
        "crt_dmg_lv": chapter,
        "crt_prob_lv": chapter,
        "atk_speed_lv": chapter,
        "hp_lv": curves.pool_level("m_hp", health),
        "hp_healing_sec_lv": curves.pool_level("m_hp_healing_sec", health * 0.01) if heals else 0,
        "shield_hp_lv": curves.pool_level("shield_hp", health * 0.6),
        "shield_rate": 0 if chapter == 1 or is_boss else min(0.3, round(0.08 + chapter * 0.01, 2)),
        "move_speed": 0.55,
    }


def waves(kills, size):
    return {"clear_cnt": kills, "regen_cnt": size, "regen_condition": size // 3, "count_for_link": 8}


def drops(entries):
    return numbered(("d_type", "d_idx", "d_cnt", "d_prob"), entries, 5)


def stage_drops(chapter):
    """Stones always; then tomes, which give way to dice in every third chapter."""
    rare = dice(1) if chapter % 3 == 0 else tomes(1)
    return [(*stones(1 + chapter // 4), 0.1), (*rare, round(0.01 + chapter * 0.001, 3)), *TRADE_EVENT_DROPS]


def guided_opponent(depth):
    """The guided hero that the boss of a depth is sized for and the share of its health that it may lose, or None
    where nothing holds the boss back."""
    chapter, stage = curves.chapter_and_stage(depth)
    if depth in FOLLOWER_AT_BOSS:
        return FOLLOWER_AT_BOSS[depth], FOLLOWER_BOSS_LOSS
    if chapter == 1 and stage < STAGES_PER_CHAPTER:
        return GUIDED_HERO, GUIDED_BOSS_LOSS
    return None


def bearable_blow(depth, wave, boss_bars):
    """The hardest blow of a stage's monster. An ordinary monster hits no harder than the regeneration of the weakest
    hero that has beaten the boss before it outlasts with a whole wave upon it at once, so that a hero that falls on a
    stage holds the stage before it on repeat, wave after wave, with no health back: only a boss is a wall. The first
    chapter's lesser bosses leave the guided hero health to spare; from its last boss on, a boss lets the player who
    follows the death guide win within minutes, until its wall."""
    chapter, stage = curves.chapter_and_stage(depth)
    if stage % BOSS_EVERY != 0:
        return curves.holding_regeneration(depth) * curves.blow_seconds(chapter) / wave
    opponent = guided_opponent(depth)
    if opponent is None:
        return math.inf
    hero, loss = opponent
    seconds = curves.monster_health(depth) * boss_bars / hero.damage
    bearable = hero.health * loss / seconds + hero.regeneration
    return bearable * curves.blow_seconds(chapter)


def battle_stages():
    for depth in range(1, CHAPTERS * STAGES_PER_CHAPTER + 1):
        chapter, stage = curves.chapter_and_stage(depth)
        region, is_boss = region_at(depth), stage % BOSS_EVERY == 0
        kills, wave = min(30, 8 + depth // 2), min(9, 4 + depth // 6)
        boss_bars = 18 if stage == STAGES_PER_CHAPTER else min(12, 6 + depth // 2)
        yield {
            "chapter": chapter,
            "stage": stage,
            "rid": region.rid,
            "boss_rid": "none",
            "bgm_res": "bgm_boss" if is_boss else region.music,
            "name": f"str_region_{region.rid}",
            **strength(depth, is_boss, bearable_blow(depth, wave, boss_bars), curves.stage_boss_blow),
            **line_up(boss_at(depth) if is_boss else pack_at(depth)),
            **(waves(1, 1) if is_boss else waves(kills, wave)),
            "boss_hp_value_cnt": boss_bars,
            "link_gauge_reward": 0,
            "d_gold": int(curves.per_kill("gold", depth)),
            "d_exp": int(curves.per_kill("exp", depth)),
            **drops(stage_drops(chapter)),
            "offline_value": 15,
            "power": tidy(curves.hero_health(depth) * 1.2),
        }


def dungeon(kind, floor, stage, depth, monsters, **columns):
    return {
        "idx": kind,
        "floor": floor,
        "stage": stage,
        "rid": 20000 + kind,
        "bgm_res": "bgm_dungeon",
        "play_time": 45,
        "object_hp_lv": 0,
        **strength(depth),
        **line_up(monsters),
        **waves(25, 8),
        "link_gauge_reward": 0,
        "d_gold": 0,
        "d_exp": 0,
        **drops([]),
        **first_clear(NOTHING),
        "skip_monster_idx": 0,
        "skip_reward_cnt": 0,
        "skip_reward_prob": 0,
        **columns,
    }


def first_clear(reward):
    return dict(zip(("first_d_type", "first_d_idx", "first_d_value"), reward))


def equipment_dungeon():
    """Floor N drops equipment of grade N."""
    depth_at = curves.curve({1: 4, 5: 12, 6: 15, 10: 26, 11: 32, 15: 55, 16: 65, 20: 90, 21: 100, 25: 140, 26: 160, 30: 300})
    for floor in GRADES:
        for stage in summons.DUNGEON_STAGES:
            element = (floor + stage) % 4 + 1
            yield dungeon(
                1, floor, stage, depth_at((floor - 1) * 5 + stage),
                [(1100 + element, 0.5), (1040 + element, 0.25), (1060 + element, 0.25)],
                play_time=60,
                **drops([(RANDOM, summons.dungeon_group(floor, stage), 3 if floor < 4 else 2 if floor == 4 else 1, 1)]),
                **first_clear(rubies(100 * floor)),
            )


# A defense floor pays the gold of this many kills of its depth, and the experience of fewer: a floor swept again and
# again would otherwise hand a hero many levels at once.
DEFENSE_GOLD_KILLS = 150
DEFENSE_EXP_KILLS = 40


def defense_dungeon():
    depth_at = curves.curve({1: 6, 5: 20, 10: 45, 20: 110, 35: 270, 50: 500})
    kills, goblin_chance = 32, 0.0625
    for floor in range(1, 51):
        depth, element = depth_at(floor), floor % 4 + 1
        raiders = [(1090 + element, 0.5), (1080 + element, 0.25), (1120 + element, 0.25 - goblin_chance)]
        yield dungeon(
            2, floor, 0, depth, [*raiders, (TREASURE_GOBLIN, goblin_chance)],
            **waves(kills, 6),
            move_speed=0.4,
            object_hp_lv=curves.object_level(curves.hero_health(depth) * 0.8),
            d_gold=tidy(curves.per_kill("gold", depth) * DEFENSE_GOLD_KILLS),
            d_exp=tidy(curves.per_kill("exp", depth) * DEFENSE_EXP_KILLS),
            **drops([(*tomes(4 + floor), 1)]),
            **first_clear(sapphires(10 * floor) if floor % 5 == 0 else rubies(100 + 20 * floor)),
            skip_monster_idx=TREASURE_GOBLIN,
            skip_reward_cnt=kills,
            skip_reward_prob=goblin_chance,
        )


# The gold dungeon's bands of hero levels, and the experience dungeon's, narrower so that its pay keeps close to the
# cost of a level across each band.
GOLD_BANDS = (10, 25, 50, 100, 175, 300, 450, 600, 800, 999)
EXP_BANDS = (3, 6, 10, 15, 22, 32, 47, 70, 100, 150, 220, 320, 470, 700, 999)
# The kills that fill a run's bar. Like every dungeon's, they pay as the stage's kills too.
GOODS_RUN_KILLS = 60
# Besides that, a run of the experience dungeon pays about this many levels to a hero at the lowest level of its
# band, so that a player who levels as the quests ask never holds experience for more than a few levels.
EXP_RUN_LEVELS = 1.5


def goods_dungeon(kind, stage, goods, monster, bands, worth_of):
    """One row for each band of hero levels. Its monsters are frail, and each pays `worth_of(lowest, highest)`."""
    lowest = 1
    for highest in bands:
        yield dungeon(
            kind, highest, stage, max(1, curves.depth_at_level(lowest) * 0.8), [(monster, 1)],
            **waves(GOODS_RUN_KILLS, 10), play_time=40, shield_rate=0,
            **{f"d_{goods}": tidy(worth_of(lowest, highest))},
        )
        lowest = highest + 1


def gold_worth(lowest, highest):
    """Many ordinary kills of the middle of the band."""
    return curves.per_kill("gold", curves.depth_at_level((lowest + highest) / 2)) * (8 + highest // 15)


def exp_worth(lowest, _highest):
    return max(1, curves.level_cost(lowest) * EXP_RUN_LEVELS / GOODS_RUN_KILLS)


def dungeons():
    yield from equipment_dungeon()
    yield from defense_dungeon()
    yield from goods_dungeon(3, 11, "gold", MIMIC, GOLD_BANDS, gold_worth)
    yield from goods_dungeon(4, 12, "exp", STAR_SPRITE, EXP_BANDS, exp_worth)


def trials():
    """A wave of monsters, then a boss."""
    for tier, depth in enumerate((30, 60, 135, 205, 280, 355, 430), 1):
        for phase, is_boss in ((1, False), (2, True)):
            boss = [(REGIONS[min(tier, len(REGIONS)) - 1].boss + tier % 4 + 1, 1)]
            yield {
                "idx": tier,
                "phase": phase,
                "rid": 20006,
                "bgm_res": "bgm_boss",
                "play_time": 45 if is_boss else 30,
                "plus_time": 0 if is_boss else 0.5,
                **strength(depth, is_boss),
                **line_up(boss if is_boss else pack_at(depth)),
                **(waves(1, 1) if is_boss else waves(20, 8)),
                "boss_hp_value_cnt": 18,
            }


TABLES = {"BattleStage": battle_stages, "Dungeon": dungeons, "Advancement": trials}
