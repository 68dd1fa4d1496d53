"""Pictures that stand for stats, buffs, skills and ranks, each about 100 pixels across."""

import effects
import goods
import weapons
from drawing import NOTHING, fade, flat, glow, group, inked, line, rod, solid
from heads import crown
from monsters import skull
from motifs import BOLT, DROP, HEART, SHIELD, crystal, cut_gem, emblem, feathered_wing, flame, jewel, shine, sparkle
from outlines import box, leaf, oval, polar, polygon, ring_points, star, tufts
from palette import (BLUE, COAL, CREAM, ELEMENTS, GOLD, GREEN, ICE, INK, IRON, LIGHT, ORANGE, PURPLE, RED, STEEL, TEAL,
                     WHITE, WOOD, darker, lighter, mix)
from units import scroll

SWORD = weapons.sword(2, 3, STEEL, GOLD).at(turn=-45, stretch=1.3).fitted(100)
SWORDS = SWORD.paired()
TARGET = group(inked(oval(0, 0, r), color) for r, color in ((48, RED), (34, WHITE), (19, RED))) + rod(
    "M2 -2 L40 -40", WOOD, 5) + solid(polygon("30 -32 32 -50 44 -56 44 -44 56 -44 50 -32"), GOLD)
BLAST = solid(tufts(ring_points(0, 0, (54, 28, 42, 28), 20), -0.05), ORANGE) + flat(star(0, 0, 28, 14, 7), CREAM)
SWIFT_SWORD = solid(BOLT, GOLD).at(-22, -12, 0.78) + SWORD.at(8, 4, 0.92)
LIFE = solid(HEART, RED) + shine(-20, -16, 10, 5, 40)
CROSS = solid(polygon("-14 -42 14 -42 14 -14 42 -14 42 14 14 14 14 42 -14 42 -14 14 -42 14 -42 -14 -14 -14"), GREEN)
BOOT = (solid("M-22 -42 L16 -42 L16 4 Q50 10 48 40 L-24 40Z", WOOD) + solid(box(-28, -48, 50, 16, 5), CREAM)
        + feathered_wing(WHITE, ICE).flipped().at(-8, 10, 0.38))
GUARD = solid(SHIELD, STEEL) + solid(SHIELD, BLUE).at(scale=0.72)
HOURGLASS = (inked("M-28 -42 L28 -42 Q28 -12 6 0 Q28 12 28 42 L-28 42 Q-28 12 -6 0 Q-28 -12 -28 -42Z", ICE)
             + flat(polygon("-18 -20 18 -20 0 0") + polygon("0 14 24 40 -24 40"), GOLD)
             + rod("M-32 -44 L32 -44 M-32 44 L32 44", WOOD, 9))
MOON = solid("M10 -48 C-62 -44 -62 50 8 48 Q36 46 48 20 C0 34 -22 -14 10 -48Z", GOLD) + sparkle(28, -14, 16)
ANVIL = solid("M-54 -28 L46 -28 L46 -4 Q20 0 20 18 L38 26 L38 40 L-30 40 L-30 26 L-12 18 Q-12 2 -26 -2 "
              "Q-48 -8 -54 -28Z", IRON)
STUN = (rod(oval(0, 4, 44, 20), CREAM, 4) + group(solid(star(x, y, r, r / 2), GOLD)
                                                  for x, y, r in ((-30, -14, 20), (32, -12, 18), (2, 22, 26))))
LINK = rod(oval(-19, 0, 29, 21), ICE, 11).at(turn=30) + rod(oval(19, 0, 29, 21), GOLD, 11).at(turn=30)
PRISM = group(emblem(e).at(*polar(34, 225 - 90 * number), 0.52) for number, e in ELEMENTS.items())
BOSS = (skull() + crown(GOLD, RED, 0.8).at(0, 6)).fitted(104)
WOUND = solid(HEART, PURPLE) + line("M0 -22 L-9 -4 L8 8 L-2 30", INK, 6)
LEECH = solid(DROP, RED) + inked(polygon("5 4 21 4 13 30"), WHITE).paired()
COUNTER = GUARD + line("M16 16 C26 -18 -4 -18 -16 -10 M-6 -25 L-18 -9 L0 -2", WHITE, 8)
SPLASH = rod(oval(0, 22, 48, 22), ORANGE, 6) + BLAST.at(0, -6, 0.76)
MANA = goods.potion(BLUE)
MELEE, RANGED = weapons.axe().at(turn=-25).fitted(100), weapons.bow(WOOD).at(turn=35).fitted(100)

UP = solid(polygon("0 -48 44 4 18 4 18 44 -18 44 -18 4 -44 4"), GREEN)
DOWN = solid(polygon("0 48 44 -4 18 -4 18 -44 -18 -44 -18 -4 -44 -4"), BLUE)
CHANCE = inked(oval(0, 0, 48), COAL) + line(f"M20 -26 L-20 26 {oval(-18, -16, 6)}{oval(18, 16, 6)}", WHITE, 10)

# For each kind of buff: what it is about, and a small mark for which side of it.
_BUFFS = [
    (emblem(LIGHT), NOTHING), (SWORD, UP), (TARGET, NOTHING), (BLAST, NOTHING), (SWIFT_SWORD, NOTHING), (BOOT, NOTHING),
    (LIFE, UP), (LIFE, CROSS), (MANA, UP), (MANA, CROSS), (SWORDS, CHANCE), (SWORDS, UP), (SPLASH, CHANCE),
    (SPLASH, UP), (COUNTER, CHANCE), (COUNTER, UP), (WOUND, CHANCE), (WOUND, HOURGLASS), (WOUND, DOWN), (LEECH, CHANCE),
    (LEECH, UP), (goods.coin(), UP), (goods.experience(), UP), (crystal(TEAL), UP), (PRISM, NOTHING),
    (goods.tome(), UP), (GUARD, NOTHING), (HOURGLASS, DOWN), (goods.coin(), DOWN), (MOON, goods.coin()),
    (goods.chest(), UP), (ANVIL, DOWN), (goods.coin(), CROSS), (SWORD, NOTHING), (LIFE, NOTHING), (CROSS, NOTHING),
    (BOOT, CHANCE), (BOOT, DOWN), (STUN, CHANCE), (STUN, HOURGLASS), (MELEE, WOUND), (MELEE, DOWN), (RANGED, WOUND),
    (RANGED, DOWN), (BOSS, WOUND), (BOSS, DOWN), (scroll().fitted(100), GUARD), (LINK, SWORD), (SWIFT_SWORD, UP),
    (PRISM, GUARD)]
BUFFS = [subject + mark.at(31, 30, 0.46) for subject, mark in _BUFFS]
BASE_STATS = [SWORD, TARGET, BLAST, SWIFT_SWORD, LIFE, BUFFS[7]]
SOULS = [goods.soul(color, sign) for color, sign in (
    (RED, SWORD), ("#ff8fb8", LIFE), (GREEN, CROSS), (ORANGE, BLAST), (BLUE, goods.tome()), (GOLD, goods.coin()),
    (TEAL, goods.experience()), (ICE, goods.chest()), (PURPLE, BOSS), (STEEL, PRISM))]


def element_badge(element):
    if not element:
        return solid(oval(0, 0, 50), IRON) + sparkle(0, 0, 34)
    return solid(oval(0, 0, 50), element.dark) + line(oval(0, 0, 44), element.main, 5) + emblem(element).fitted(68)


def skill(e, animation):
    """A square tile, 128 across, with a still of the effect."""
    spire, comet = (effects.spire(e).fitted(100), fade("M0 -150 L26 0 L-26 0Z", e.light, e.light, 0, 1)
                    + emblem(e).at(scale=0.7))
    stills = {
        "slash": effects.crescent(e).at(-8, 6, 0.28, 35) + effects.crescent(e).at(8, 8, 0.24, 140),
        "burst": effects.blast(e).at(scale=0.36) + emblem(e).at(scale=0.42),
        "nova": effects.ring(e).at(scale=0.27) + group(emblem(e).at(*polar(38, a), 0.27) for a in range(30, 390, 60))
        + sparkle(0, 0, 22), "rain": group(comet.at(x, y, size, 28)
                                           for x, y, size in ((-22, 18, 0.36), (34, -2, 0.34), (14, 32, 0.52))),
        "pillar": line(oval(0, 38, 44, 12), e.light, 5) + spire.at(-30, 16, 0.5, 14) + spire.at(30, 16, 0.5, -14)
        + spire.at(0, -4, 0.92), "vortex": group(effects.crescent(e).at(22, 0).at(scale=0.24, turn=a)
                                                 for a in (0, 120, 240)) + emblem(e).at(scale=0.34)}
    tile = box(-61, -61, 122, 122, 20)
    return (fade(tile, mix(e.dark, INK, 0.7), e.dark) + glow(0, 0, 60, e.main, 0.7) + stills[animation]
            + line(box(-57, -57, 114, 114, 17), e.main, 4) + line(tile, INK, 5))


_RANK_METALS = ["#9a8468", IRON, "#d08a4c", STEEL, GOLD, "#74e4d0", "#84c4ff", "#e864dc"]


def _rank_ornaments(rank):
    metal = _RANK_METALS[rank]
    wings = (feathered_wing(metal, lighter(metal, 0.6)).at(20, 20, 0.2 + rank * 0.028, 24).paired() if rank >= 3
             else NOTHING)
    return wings + (crown(GOLD, RED).at(-1, 18, 0.5) if rank >= 6 else NOTHING)


def tier(rank):
    metal = _RANK_METALS[rank]
    if rank >= 5:
        centre = cut_gem(metal).at(0, 2, 0.5)
    elif rank == 4:
        centre = solid(star(0, 0, 26, 13), metal)
    else:
        chevron = solid(polygon("0 -12 20 0 20 11 0 0 -20 11 -20 0"), lighter(metal, 0.4))
        centre = group(chevron.at(0, 15 * i - 7 * (rank - 1)) for i in range(rank))
    return (_rank_ornaments(rank) + solid(polygon(ring_points(0, 0, (48,), 6)), metal)
            + inked(polygon(ring_points(0, 0, (36,), 6)), darker(metal, 0.55)) + centre)


def league(rank):
    metal = _RANK_METALS[rank]
    return (SWORDS.at(0, -2, 1.12) + _rank_ornaments(rank) + solid(SHIELD, metal).at(scale=0.9)
            + inked(SHIELD, darker(metal, 0.55)).at(scale=0.66) + solid(star(0, 0, 22, 11), lighter(metal, 0.4)))


def podium_medal(place):
    digit = ("M-9 -10 L2 -18 L2 18", "M-11 -9 C-8 -24 18 -20 9 -3 L-11 17 L12 17",
             "M-10 -14 C10 -26 20 -2 -1 -1 C22 0 10 28 -11 14")[place - 1]
    metal, ribbon = ((GOLD, RED), (STEEL, BLUE), ("#d08a4c", GREEN))[place - 1]
    return goods.medal(metal, ribbon) + line(digit, INK, 14) + line(digit, WHITE, 7)


def barrier(strength):
    """A monster's shield, from barely there (0) to whole (1)."""
    cells = polygon(ring_points(0, 0, (34 + 26 * strength,), 6))
    return (flat(cells, PURPLE, 0.5 * strength) + line(cells, lighter(PURPLE, 0.6), 5, strength)
            + group(flat(leaf(*polar(64 - 30 * strength, a), *polar(62, a + 8), 0.2), WHITE, 0.8)
                    for a in range(0, 360, 60)))


SHIELD_UP = solid(SHIELD, lighter(PURPLE, 0.5)) + solid(SHIELD, PURPLE).at(scale=0.72) + jewel(0, -2, 18, ICE)
SHIELD_BROKEN = solid(SHIELD, IRON) + line("M6 -44 L-10 -12 L12 6 L-4 46", INK, 8)
BATTLE_MARKS = {"battle_strong": solid(polygon("0 -48 44 4 18 4 18 44 -18 44 -18 4 -44 4"), RED), "battle_weak": DOWN,
                "critical": BLAST, "counter": COUNTER, "link": LINK, "invincible": solid(SHIELD, GOLD)
                + sparkle(0, -2, 30), "soul": flame(ELEMENTS[2])}
