"""Items and gift boxes, the level-up packages, and the chain of quests on the battle screen."""

import curves
from rows import (EQUIPMENT, ITEM, NOTHING, TUNING, dice, dungeon_keys, gold, numbered, rubies, sapphires, stones,
                  summon_tickets, tidy, tomes, treasure_keys)

PLAIN_ITEMS = (1, 3, 5, 6, 8, 9, 10, 11, 12)
BOX_LEVELS = (1, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500,
              575, 650, 725, 800, 900, 999)

# Pays for every step of the tutorial: a hero summon, a skill level, an evolution of sword 114 and an enhancement.
FIRST_BOX = [rubies(300), gold(200), (EQUIPMENT, 114, 6), stones(30), tomes(5)]

(ATTACK, CRIT_CHANCE, CRIT_DAMAGE, SPEED, HEALTH, REGENERATION, SUMMON_GEAR, EVOLVE, ENHANCE, SKILL, SUMMON_HERO,
 GAIN_CARDS, CHAPTERS, HERO_LEVEL, WATCH_AD, _, HUNT) = range(1, 18)

# A goal is a total over the life of the account. The tutorial's lessons are tied to the first of these.
OPENING_QUESTS = (
    (ATTACK, 10, gold(100)),
    (HERO_LEVEL, 3, rubies(200)),
    (SUMMON_HERO, 1, rubies(100)),
    (SKILL, 1, rubies(150)),
    (EVOLVE, 1, stones(20)),
    (ENHANCE, 1, rubies(500)),
    (HEALTH, 5, gold(150)),
    (HUNT, 100, tomes(5)),
    (HERO_LEVEL, 5, rubies(100)),
    (HEALTH, 10, rubies(100)),
    (SUMMON_GEAR, 11, rubies(300)),
    (ATTACK, 15, gold(500)),
    (REGENERATION, 3, rubies(200)),
    (CRIT_CHANCE, 3, rubies(200)),
    (SPEED, 3, rubies(300)),
    (HERO_LEVEL, 10, rubies(1000)),
    (SUMMON_HERO, 12, dungeon_keys(3)),
    (CRIT_DAMAGE, 8, rubies(300)),
    (HEALTH, 25, rubies(500)),
    (CHAPTERS, 1, rubies(1000)),
)


def item(idx, name, level=0, contents=()):
    return {
        "idx": idx,
        "itemname": name,
        "itemdesc": "none",
        "icon": f"i_icon_1_{idx}",
        "limit_level": level,
        **numbered(("item_type", "item_idx", "item_count"), contents, 6),
    }


def box_contents(number, level):
    if number == 0:
        return FIRST_BOX
    purse = gold(tidy(curves.per_kill("gold", curves.depth_at_level(level)) * 100))
    extra = (treasure_keys(1), tomes(5 * number), sapphires(10 * number), dice(3 * number))[number % 4]
    return [rubies(200 + 50 * number), purse, dungeon_keys(2), stones(50 * number), extra]


def items():
    for idx in PLAIN_ITEMS:
        yield item(idx, f"item_1_{idx}")
    boxes = range(TUNING["giftbox_min_item_idx"], TUNING["giftbox_max_item_idx"])
    for number, (idx, level) in enumerate(zip(boxes, BOX_LEVELS, strict=True)):
        next_box = (ITEM, idx + 1, 1) if idx + 1 in boxes else NOTHING
        yield item(idx, f"item_1_{idx}", level, [next_box, *box_contents(number, level)])


def levelup_packages():
    for package, levels, amount in ((2, range(10, 101, 10), 2000), (3, range(150, 601, 50), 6000)):
        for number, level in enumerate(levels, 1):
            bonus = summon_tickets(package - 1) if number % 5 == 0 else sapphires(amount // 40)
            rewards = numbered(("item_type", "item_idx", "item_count"), [rubies(amount), bonus], 2)
            yield {"idx": package, "level": level, **rewards}


# What a player has done by the time a chapter is cleared.
BY_CHAPTER = {
    ATTACK: curves.curve({1: 46, 2: 110, 3: 200, 5: 540, 10: 2000, 15: 4600, 24: 12000}),
    HERO_LEVEL: curves.curve({1: 11, 2: 21, 3: 34, 5: 90, 10: 270, 15: 540, 24: 950}),
    HUNT: curves.curve({1: 230, 2: 600, 3: 1200, 5: 6000, 10: 25000, 24: 200000}),
    SUMMON_GEAR: curves.curve({1: 33, 2: 88, 3: 140, 5: 330, 10: 850, 24: 3300}),
    SUMMON_HERO: curves.curve({1: 14, 2: 34, 3: 56, 5: 130, 10: 330, 24: 1300}),
    ENHANCE: curves.curve({1: 15, 2: 40, 3: 75, 5: 160, 10: 380, 24: 1000}),
    SKILL: curves.curve({1: 8, 2: 22, 3: 38, 5: 80, 10: 170, 24: 450}),
}


def chapter_quests(chapter):
    """Two rounds of goals that lead up to a chapter's last boss, then the boss itself."""

    def quest(task, progress, reward):
        return task, tidy(BY_CHAPTER[ATTACK if task == HEALTH else task](chapter - 1 + progress)), reward

    pay = rubies(250 + 50 * chapter)
    return [
        quest(ATTACK, 0.3, pay),
        quest(SUMMON_GEAR, 0.6, stones(50 * chapter)),
        quest(HERO_LEVEL, 0.4, pay),
        quest(ENHANCE, 0.6, dungeon_keys(2)),
        quest(HEALTH, 0.4, pay),
        quest(SUMMON_HERO, 0.6, tomes(8 * chapter)),
        quest(HUNT, 0.6, pay),
        quest(SKILL, 0.6, dice(5 * chapter)),
        quest(ATTACK, 0.8, pay),
        quest(HERO_LEVEL, 0.8, sapphires(10 * chapter)),
        (CHAPTERS, chapter, rubies(1000 + 100 * chapter)),
    ]


def always_quests():
    quests = [*OPENING_QUESTS, *(quest for chapter in range(2, curves.CHAPTERS) for quest in chapter_quests(chapter))]
    for idx, (task, goal, (kind, index, count)) in enumerate(quests, 1):
        yield {"idx": idx, "quest_type": task, "clear_count": goal, "reward_type": kind, "reward_idx": index, "reward_count": count}


TABLES = {"Item": items, "LevelupPackage": levelup_packages, "QuestAlwaysInfo": always_quests}
