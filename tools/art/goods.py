"""Currencies, items and equipment, each centred on the origin and about 100 pixels across."""

from drawing import NOTHING, fade, flat, glow, group, inked, line, rod, solid
from motifs import SHIELD, crystal, cut_gem, emblem, feathered_wing, jewel, orb, shine, sparkle
from outlines import box, cloud, leaf, oval, polygon, ring_points, star, tufts
from palette import (BLUE, BONE, COAL, CREAM, GOLD, GRADES, GREEN, ICE, INK, LEATHER, LIGHT, MOSS, ORANGE, PURPLE, RED,
                     STEEL, WHITE, WOOD, darker, lighter)

RUBY_RED = "#ff3c64"
DEEP_GOLD = "#e8901e"


def ruby():
    return cut_gem(RUBY_RED)


def sapphire():
    outer, inner = ring_points(0, 0, (52,), 6), ring_points(0, 0, (29,), 6)
    tones = [lighter(BLUE, 0.55), lighter(BLUE, 0.15), darker(BLUE, 0.2), darker(BLUE, 0.45), darker(BLUE, 0.25),
             lighter(BLUE)]
    facets = group(flat(polygon([outer[i - 6], outer[i - 5], inner[i - 5], inner[i - 6]]), tones[i]) for i in range(6))
    return (inked(polygon(outer), BLUE) + facets + fade(polygon(inner), ICE, BLUE) + line(polygon(outer))
            + sparkle(20, -22, 14))


def coin(color=GOLD, rim=DEEP_GOLD):
    return (inked(oval(0, 5, 47), rim) + solid(oval(0, -2, 47), color, darker(color, 0.1))
            + line(oval(0, -2, 34), rim, 4) + flat(star(0, 1, 25, 12), rim)
            + flat(star(0, -2, 23, 11), lighter(color, 0.7)) + shine(-26, -30, 10, 4, 42))


def experience():
    letters = "M-7 -14 L-24 14 M-24 -14 L-7 14 M7 14 L7 -14 C30 -16 30 4 7 3"
    return (solid(tufts(ring_points(0, 0, (54, 42), 16), 0.05), GREEN) + line(letters, darker(MOSS), 13)
            + line(letters, WHITE, 7))


def medal(color, ribbon):
    return (solid(polygon("-4 10 -26 66 -34 48 -52 50 -30 -2"), ribbon).paired() + solid(oval(0, 0, 42), color)
            + line(oval(0, 0, 32), darker(color, 0.3), 3))


def mileage():
    return medal(GOLD, PURPLE) + solid(oval(0, 0, 30), PURPLE) + line("M-14 12 L-12 -12 L0 5 L12 -12 L14 12", WHITE, 7)


def key(color, gem):
    return (solid(polygon("-8 -10 8 -10 8 26 30 26 30 38 18 38 18 46 30 46 30 58 -8 58"), color)
            + solid(cloud(0, -34, 24, 24, 4), color) + jewel(0, -34, 16, gem)).at(turn=40)


def stone():
    return (crystal(ORANGE).at(-26, 8, 0.6, 28) + crystal(ORANGE).at(28, 12, 0.55, -32)
            + crystal(ORANGE).at(0, -6, 0.95) + solid(polygon("-44 46 -34 26 -10 32 12 24 36 30 46 46"), COAL))


def tome(color=BLUE):
    return (inked(box(-36, -36, 76, 86, 8), CREAM) + line("M-26 43 L36 43", WOOD, 2)
            + solid(box(-40, -50, 82, 86, 8), color) + solid(box(-42, -50, 16, 100, 6), darker(color))
            + emblem(LIGHT).at(8, -7, 0.56) + solid(box(32, -16, 16, 20, 4), GOLD)).at(turn=-8)


def ticket(color, sign):
    shape = "M-56 -36 L56 -36 L56 -12 C40 -12 40 12 56 12 L56 36 L-56 36 L-56 12 C-40 12 -40 -12 -56 -12Z"
    return (solid(shape, color) + line(box(-36, -27, 72, 54, 6), lighter(color, 0.6), 3) + sign.fitted(46)).at(turn=18)


def dice():
    pips = ((0, -26, 9, 5), (-32, 0, 5, 7), (-14, 28, 5, 7), (13, 30, 4.5, 6), (23, 14, 4.5, 6), (33, -2, 4.5, 6))
    return (inked(polygon("0 -52 46 -26 0 0 -46 -26"), WHITE) + inked(polygon("-46 -26 0 0 0 54 -46 28"), "#cdbcf0")
            + inked(polygon("46 -26 0 0 0 54 46 28"), "#ece4ff") + group(flat(oval(*pip), PURPLE) for pip in pips))


def bread():
    return (solid("M-54 14 C-58 -46 58 -46 54 14 Q52 32 0 32 Q-52 32 -54 14Z", "#e8a050")
            + line("M-30 -14 L-20 4 M-5 -20 L5 0 M21 -16 L30 2", CREAM, 7)).at(turn=12)


def meat():
    return (inked(oval(52, -8, 10) + oval(52, 8, 10), BONE) + rod("M10 0 L50 0", BONE, 12)
            + solid("M24 -12 C-10 -50 -58 -40 -58 0 C-58 40 -10 50 24 12Z", "#c8603c")
            + shine(-26, -18, 13, 5, 15)).at(turn=-38)


def cheese():
    holes = ((-26, 16, 9), (6, 24, 6), (30, 8, 9), (-2, 4, 4))
    return (inked(polygon("-50 -6 18 -42 50 -14"), lighter(GOLD, 0.45))
            + solid(polygon("-50 -6 50 -14 50 34 -50 42"), GOLD)
            + group(flat(oval(*hole), DEEP_GOLD) for hole in holes))


def potion(color):
    return (solid(box(-12, -54, 24, 16, 4), WOOD)
            + inked("M-14 -42 L14 -42 L14 -24 C58 -4 44 52 0 52 C-44 52 -58 -4 -14 -24Z", ICE)
            + fade("M-34 4 Q0 -6 34 4 C40 60 -40 60 -34 4Z", lighter(color), color) + shine(-18, 0, 10, 4, 55))


def gift(color, ribbon=GOLD):
    return (solid(leaf(0, -28, 36, -52, 0.7), ribbon).paired() + solid(box(-40, -10, 80, 58, 5), color)
            + solid(box(-47, -28, 94, 24, 5), color) + solid(box(-10, -30, 20, 78, 3), ribbon))


def chest(color=WOOD, trim=GOLD, contents=NOTHING):
    """Closed, or open and overflowing with `contents`."""
    bands = solid(box(34, -4, 14, 50, 3), trim).paired()
    base = solid(box(-54, -4, 108, 50, 6), color) + bands + rod("M-52 -3 L52 -3", trim, 7)
    lock = solid(SHIELD, trim).at(0, 8, 0.32) + flat(oval(0, 6, 4, 6), INK)
    if contents:
        return (solid(box(-52, -62, 104, 60, 14), trim) + inked(box(-42, -52, 84, 50, 8), darker(color, 0.5)) + contents
                + base + lock)
    lid = (solid("M-55 -4 C-58 -62 58 -62 55 -4Z", color)
           + solid("M34 -4 Q36 -26 26 -44 L40 -38 Q50 -24 48 -4Z", trim).paired())
    return lid + base + lock


def pouch(color, contents):
    return contents + solid("M-30 -12 Q-44 -16 -40 -26 Q0 -14 40 -26 Q44 -16 30 -12 C66 20 56 54 0 54 "
                            "C-56 54 -66 20 -30 -12Z",
                            color) + rod("M-29 -8 Q0 2 29 -8 M10 -2 L18 20", GOLD, 5)


def heap(piece, rows):
    """A pyramid of `piece` whose bottom row lies on the origin."""
    return group(piece.at((i - row / 2) * 30, (row - rows + 1) * 19, 0.42, (i * 47 + row * 29) % 50 - 25)
                 for row in range(rows) for i in range(row + 1))


def card(color=PURPLE):
    return (solid(box(-36, -50, 72, 100, 9), GOLD) + solid(box(-28, -42, 56, 84, 5), color)
            + solid(star(0, 2, 25, 12), CREAM))


_ARMOURS = {1: (WOOD, LEATHER), 2: (MOSS, WOOD), 3: (STEEL, BLUE), 4: (COAL, PURPLE), 5: (GOLD, WHITE), 6: (RED, GOLD)}


def armour(grade, step):
    """Each step adds a piece: shoulders, then a skirt, then spikes."""
    color, trim = _ARMOURS[grade]
    art = feathered_wing(WHITE if grade == 5 else ORANGE, trim).at(20, -6, 0.36, 22).paired() if grade >= 5 else NOTHING
    if step >= 3:
        art += solid(polygon("4 30 30 28 40 54 10 60"), color).paired()
    art += (solid("M-14 -46 Q0 -30 14 -46 L34 -40 Q30 -20 38 -8 L28 40 Q0 48 -28 40 L-38 -8 Q-30 -20 -34 -40Z", color)
            + line("M-15 -41 Q0 -22 15 -41", trim, 6)
            + line("M0 -26 L0 26 M-30 -4 Q0 14 30 -4", darker(color, 0.4), 2.5) + rod("M-28 29 Q0 36 28 29", trim, 7))
    if step == 4:
        art += solid(polygon("36 -42 58 -62 52 -30"), trim).paired()
    if step >= 2:
        art += (solid(tufts("22 -44 52 -34 56 -8 32 -18", 0.2), color) + line("M34 -21 L53 -13", trim, 4)).paired()
    return art + (jewel(0, -8, 13, GRADES[grade]) if grade > 1 else NOTHING)


def accessory(grade, step):
    """A ring, a pendant, a brooch and a winged amulet."""
    metal, gem = ("#d8964a", STEEL, STEEL, lighter(COAL), GOLD, GOLD)[grade - 1], GRADES[grade]
    chain = rod("M0 0 C-58 -40 -30 -66 0 -66 C30 -66 58 -40 0 0", metal, 4)
    designs = [rod(oval(0, 16, 32), metal, 11) + solid(box(-18, -26, 36, 16, 5), metal) + cut_gem(gem).at(0, -34, 0.54),
               chain + solid(leaf(0, -14, 0, 56, 0.75), metal) + orb(0, 21, 17, gem),
               solid(star(0, 0, 54, 38, 8), metal) + orb(0, 0, 27, gem),
               chain + feathered_wing(WHITE, gem).at(12, 26, 0.34, 8).paired() + solid(SHIELD, metal).at(0, 20, 0.66)
               + jewel(0, 19, 22, gem)]
    return designs[step - 1] + (sparkle(36, -34, 13) if grade >= 5 else NOTHING)


def soul(color, sign=NOTHING):
    spirit = ("M6 -58 C8 -38 26 -36 30 -20 Q37 -24 38 -34 C60 6 42 52 0 52 C-42 52 -56 8 -34 -24 "
              "Q-32 -14 -24 -12 C-26 -32 -12 -48 6 -58Z")
    return (glow(0, 8, 62, color) + solid(spirit, color) + flat(oval(0, 16, 32), lighter(color, 0.7))
            + sign.at(0, 15, 0.56))


GOODS = {1: ruby(), 2: coin(), 3: experience(), 4: sapphire(), 5: mileage()}
ITEMS = {1: key(STEEL, BLUE), 3: key(GOLD, RED), 5: stone(), 6: tome(), 8: dice(), 9: bread(), 10: meat(), 11: cheese(),
         12: ticket(ICE, sapphire())}
