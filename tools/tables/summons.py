"""Everything that is rolled: the summon pools and levels, and the dungeons' random drops."""

from rows import (ACCESSORY, ARMOR, CARD, EQUIPMENT, GRADES, SOUL, STEPS, WEAPON, equipment_id, hand_written, numbered,
                  rubies, stones, tomes)

CERTAIN = 1_000_000
HERO_GROUP, STEP_GROUP, SOUL_GROUP, DEFENSE_GROUP, SAPPHIRE_GROUP = 1, 2, 3, 4, 5
HERO_SUMMON, PICKUP_SUMMON, SOUL_SUMMON, SAPPHIRE_SUMMON = 1, 5, 6, 7
EQUIPMENT_SUMMONS = {2: WEAPON, 3: ARMOR, 4: ACCESSORY}
DUNGEON_STAGES = range(1, 6)

HEROES = [row for row in hand_written("Character") if row["link"]]

# Percent for each grade, or for each step.
HERO_ODDS = (50, 30, 14, 4.6, 1.2, 0.2)
SAPPHIRE_ODDS = (20, 30, 28, 15, 5, 2)
DEFENSE_ODDS = (40, 36, 18, 5, 1)
STEP_ODDS = (50, 30, 15, 5)
DUNGEON_STEP_ODDS = ((70, 25, 5, 0), (55, 30, 13, 2), (40, 35, 20, 5), (30, 35, 25, 10), (20, 30, 32, 18))

# For each summon level: the pulls that lead to the next, and the odds.
EQUIPMENT_LEVELS = (
    (20, (78, 20, 2, 0, 0, 0)),
    (50, (68, 27, 4.9, 0.1, 0, 0)),
    (100, (58, 33, 8.6, 0.4, 0, 0)),
    (200, (50, 36, 13, 0.98, 0.02, 0)),
    (400, (42, 38, 18, 1.92, 0.08, 0)),
    (700, (35, 38, 23, 3.79, 0.2, 0.01)),
    (1100, (29, 36, 28, 6.47, 0.5, 0.03)),
    (1600, (24, 33, 32, 9.92, 1, 0.08)),
    (2400, (20, 29, 34, 14.8, 2, 0.2)),
    (0, (15, 25, 35, 20.5, 4, 0.5)),
)


def dungeon_group(floor, stage):
    return 1000 + floor * 10 + stage


def equipment_group(summon, level):
    return summon * 100 + level


def chances(entries):
    """Turns (kind, index, weight) entries into rows whose chances total exactly CERTAIN."""
    total = sum(weight for *_, weight in entries)
    shares = [round(CERTAIN * weight / total) for *_, weight in entries]
    shares[shares.index(max(shares))] += CERTAIN - sum(shares)
    for number, ((kind, index, _), share) in enumerate(zip(entries, shares), 1):
        yield {"idx": number, "type": 1, "i_type": kind, "i_idx": index, "i_cnt": 1, "i_prob": share}


def hero_pool(odds, featured=()):
    """The heroes of a grade share its odds equally, but a featured one takes half, and is listed first."""
    entries = []
    for grade, percent in zip(GRADES, odds):
        ids = [hero["idx"] for hero in HEROES if hero["grade"] == grade]
        weights = [len(ids) - 1 if idx in featured else 1 for idx in ids]
        entries += [(CARD, idx, percent * weight / sum(weights)) for idx, weight in zip(ids, weights)]
    return sorted(entries, key=lambda entry: (-entry[1] if entry[1] in featured else 0))


def groups():
    yield HERO_GROUP, hero_pool(HERO_ODDS)
    yield STEP_GROUP, [(0, step, percent) for step, percent in zip(STEPS, STEP_ODDS)]
    yield SOUL_GROUP, [(SOUL, soul["idx"], 1) for soul in hand_written("Soul")]
    yield DEFENSE_GROUP, hero_pool(DEFENSE_ODDS)
    yield SAPPHIRE_GROUP, hero_pool(SAPPHIRE_ODDS)
    for summon, kind in EQUIPMENT_SUMMONS.items():
        for level, (_, odds) in enumerate(EQUIPMENT_LEVELS, 1):
            pieces = [(EQUIPMENT, equipment_id(kind, grade, 1), percent) for grade, percent in zip(GRADES, odds)]
            yield equipment_group(summon, level), pieces
    for floor in GRADES:
        for stage, odds in zip(DUNGEON_STAGES, DUNGEON_STEP_ODDS):
            yield dungeon_group(floor, stage), [
                (EQUIPMENT, equipment_id(kind, floor, step), percent)
                for kind in EQUIPMENT_SUMMONS.values()
                for step, percent in zip(STEPS, odds)
                if percent
            ]


def random_items():
    for group, entries in groups():
        for row in chances(entries):
            yield {"group": group, **row}


def pickup_seasons():
    """Each season features the two best heroes of one element."""
    for element in range(1, 5):
        featured = [hero["idx"] for hero in HEROES if hero["grade"] >= 5 and hero["attr_type"] == element]
        for row in chances(hero_pool((46, 30, 16, 5.4, 2, 0.6), featured)):
            yield {"season_idx": element, **row}


def summon_level(summon, level, group, pulls=0, free=0, rewards=()):
    return {
        "level": level,
        "type": summon,
        "exp": pulls,
        "summon_id": group,
        "free_summon": free,
        "level_reward_type": min(len(rewards), 2),
        **numbered(("reward_type", "reward_idx", "reward_count"), rewards, 5),
    }


def level_rewards(kind, level):
    """A piece of equipment; from the fourth level the player may take a bundle of materials in its place."""
    if level == 1:
        return []
    grade, step = divmod(4 + level * 3 // 2, len(STEPS))
    piece = (EQUIPMENT, equipment_id(kind, grade + 1, step + 1), 1)
    return [piece] if level < 4 else [piece, rubies(300 * level), stones(150 * level), tomes(10 * level)]


def summon_levels():
    yield summon_level(HERO_SUMMON, 1, HERO_GROUP, free=5)
    for summon, kind in EQUIPMENT_SUMMONS.items():
        for level, (pulls, _) in enumerate(EQUIPMENT_LEVELS, 1):
            yield summon_level(summon, level, equipment_group(summon, level), pulls, 11, level_rewards(kind, level))
    yield summon_level(PICKUP_SUMMON, 1, HERO_GROUP)
    yield summon_level(SOUL_SUMMON, 1, SOUL_GROUP)
    yield summon_level(SAPPHIRE_SUMMON, 1, SAPPHIRE_GROUP)


TABLES = {"ItemRandom": random_items, "PickupEvent": pickup_seasons, "SummonLevel": summon_levels}
