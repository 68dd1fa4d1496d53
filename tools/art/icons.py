"""Writes every icon under the name that the game asks for."""

import goods
import signs
import weapons
from drawing import NOTHING, Art, flat, glow, group, inked, rod, solid
from effects import SKILL_EFFECTS
from motifs import sparkle
from outlines import box, oval, polygon
from palette import BLUE, COAL, ELEMENTS, GOLD, GRADES, GREEN, LIGHT, NAVY, PURPLE, RED, STEEL, TEAL, WHITE, WOOD

STEPS = range(1, 5)
GIFT_BOXES = range(101, 131)
HERO_CARD_GROUP = 4
DUNGEON_GEAR_GROUPS = [1000 + floor * 10 + stage for floor in range(1, 7) for stage in range(1, 6)]
TILE = (-64, -64, 64, 64)
SHOP_ICON_SIZE = 176
CHESTS = [(WOOD, STEEL), (GREEN, STEEL), (BLUE, GOLD), (PURPLE, GOLD), (RED, GOLD), (COAL, GOLD)]


def _items(output):
    for index, art in goods.GOODS.items():
        output.icon(f"item/i_icon_5_{index}", art)
    for index, art in goods.ITEMS.items():
        output.icon(f"item/i_icon_1_{index}", art)
    for index in GIFT_BOXES:
        output.icon(f"item/i_icon_1_{index}", goods.gift((RED, GREEN, BLUE, PURPLE, TEAL)[(index - GIFT_BOXES[0]) % 5]))
    output.icon(f"item/i_icon_4_{HERO_CARD_GROUP}", goods.card(BLUE).at(-18, 0, 0.9, 16)
                + goods.card().at(14, 2, 1, -8))
    for index in DUNGEON_GEAR_GROUPS:
        output.icon(f"item/i_icon_4_{index}", goods.chest(*CHESTS[index // 10 % 10 - 1]))
    for grade in GRADES:
        for step in STEPS:
            pieces = weapons.sword(grade, step).at(turn=-45,
                                                   stretch=1.3), goods.armour(grade, step), goods.accessory(grade, step)
            for kind, art in enumerate(pieces, 1):
                output.icon(f"item/e_icon_3_{kind}{grade}{step}", art)


def _stats(output):
    for index, art in enumerate(signs.BASE_STATS):
        output.icon(f"stat/i_skill_passive_{index}", art)
    for index, art in enumerate(signs.SOULS, 1):
        output.icon(f"stat/soul_9_{index}", art)
    for kind, art in enumerate(signs.BUFFS):
        output.icon(f"buff/icon_buff_{kind}", art)
    for element in (*ELEMENTS.values(), LIGHT):
        for animation in SKILL_EFFECTS:
            output.sprite(f"skill/skill_{element.name}_{animation}", signs.skill(element, animation), TILE)


def _whitened(art):
    """For icons that the game tints."""
    return Art(shape._replace(style="line" if shape.style == "line" else "flat", color=WHITE)
               for shape in art if shape.outlined)


def _badges(output):
    for number in range(len(ELEMENTS) + 1):
        for name in ("ui/common_icon_attribute", "battle/battle_attribute"):
            output.icon(f"{name}_{number}", signs.element_badge(ELEMENTS.get(number)), 96)
    for rank in range(8):
        output.icon(f"ui/icon_tier_{rank}", signs.tier(rank))
        output.icon(f"ui/icon_arenatier_{rank}", signs.league(rank))
    for place in (1, 2, 3):
        output.icon(f"ui/common_icon_ranking_0{place}", signs.podium_medal(place))
    for kind, art in enumerate((signs.SWORD, goods.armour(2, 3), goods.accessory(2, 1), goods.card()), 1):
        output.icon(f"ui/common_icon_default_{kind}", _whitened(art))
    output.icon("ui/common_icon_boss_02", signs.BOSS)
    output.icon("ui/shield_icon_1", signs.SHIELD_UP, 96)
    output.icon("ui/shield_icon_2", signs.SHIELD_BROKEN, 96)


def _battle(output):
    for name, art in signs.BATTLE_MARKS.items():
        output.icon(f"battle/{name}", art, 96)
    for frame in range(1, 7):
        output.sprite(f"battle/shield_on_{frame}", signs.barrier(frame / 6), TILE)
    for frame in range(1, 8):
        output.sprite(f"battle/shield_off_{frame}", signs.barrier(1 - frame / 8), TILE)
    output.sprite("battle/shadow", flat(oval(0, 0, 62, 22), WHITE))


def _hoards(piece, color):
    """Six ever larger amounts of a currency."""
    spill = goods.heap(piece, 2).at(-34, 44, 0.7) + goods.heap(piece, 1).at(44, 44, 0.85)
    return [goods.heap(piece, 2), goods.heap(piece, 3), goods.pouch(color, goods.heap(piece, 2).at(0, -26)),
            goods.chest(WOOD, STEEL, goods.heap(piece, 3).at(0, -12)),
            goods.chest(color, GOLD, goods.heap(piece, 3).at(0, -14, 1.1)) + spill,
            goods.chest(COAL, GOLD, goods.heap(piece, 3).at(0, -14, 1.15) + piece.at(0, -44, 0.7)) + spill.paired()]


def _shop(output):
    def icon(name, art):
        gleams = group(sparkle(x, y, r) for x, y, r in ((-44, -40, 7), (46, -30, 9)))
        output.icon(f"shop/{name}", glow(0, 0, 56, GOLD, 0.5) + art.fitted(100) + gleams, SHOP_ICON_SIZE)

    currencies = {"ruby": _hoards(goods.ruby(), PURPLE), "gold": _hoards(goods.coin(), WOOD)[1::2],
                  "sapphire": _hoards(goods.sapphire(), NAVY)[1::2],
                  "chest": [goods.chest(*colors) for colors in CHESTS]}
    for name, sizes in currencies.items():
        for size, art in enumerate(sizes, 1):
            icon(f"shop_{name}_{size}", art)
    icon("shop_no_ads", solid(box(-36, -27, 72, 54, 10), BLUE) + inked(polygon("-10 -15 17 0 -10 15"), WHITE)
         + rod(oval(0, 0, 52) + "M-36 -36 L36 36", RED, 9))
    summons = {2: weapons.sword(5, 4).at(turn=-45), 3: goods.armour(5, 4), 4: goods.accessory(6, 4), 6: signs.SOULS[8]}
    for kind, art in summons.items():
        icon(f"shop_summon_icon_{kind}", art)
    for kind, color, mark in ((1, PURPLE, NOTHING), (5, RED, signs.UP), (7, BLUE, goods.sapphire())):
        fan = goods.card(color).at(30, 6, 0.85, -20).paired() + goods.card(color)
        icon(f"shop_summon_icon_{kind}", fan + mark.at(36, 34, 0.5))


def write(output):
    for chapter in (_items, _stats, _badges, _battle, _shop):
        chapter(output)
