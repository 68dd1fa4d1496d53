"""Weapons, pointing up with the grip on the origin."""

from drawing import NOTHING, fade, flat, glow, line, rod, solid
from motifs import SHIELD, emblem, feathered_wing, flame, jewel, orb, sparkle
from outlines import box, leaf, oval, polygon, tufts
from palette import COAL, CREAM, GOLD, GRADES, ICE, IRON, LEATHER, RED, STEEL, WHITE, WOOD, darker, lighter

# The right half of each blade, from the guard to the tip; the left half is its mirror image.
_BLADES = [[(11, -16), (11, -98), (0, -118)],
           [(9, -16), (11, -50), (17, -92), (0, -126)],
           [(16, -16), (16, -38), (11, -44), (16, -50), (16, -108), (0, -132)],
           [(12, -16), (22, -34), (13, -46), (19, -70), (13, -78), (21, -106), (0, -144)]]
_SWORD_METALS = {1: (STEEL, WOOD), 2: ("#c8f0c8", "#d8964a"), 3: (ICE, STEEL), 4: ("#c9a2ff", COAL),
                 5: ("#ffe78a", GOLD), 6: ("#ff7a68", GOLD)}


def _blade(half, color):
    other = [(-x, y) for x, y in reversed(half[:-1])]
    return (fade(polygon(half + other), lighter(color, 0.6), color, outlined=True)
            + flat(polygon([(0, -16), half[-1]] + other), darker(color, 0.7), 0.25))


def sword(grade=1, step=1, blade=None, fittings=None):
    """The weapon ladder: the grade chooses the metals and ornaments, the step the blade."""
    blade, fittings = blade or _SWORD_METALS[grade][0], fittings or _SWORD_METALS[grade][1]
    art = glow(0, -76, 42, GRADES[grade], 0.7, 86) if grade >= 5 else NOTHING
    art += _blade(_BLADES[step - 1], blade) + rod("M0 -10 L0 18", LEATHER, 8) + orb(0, 23, 7, fittings)
    if grade >= 5:
        art += feathered_wing(WHITE if grade == 5 else GOLD, fittings).at(4, -12, 0.28).paired()
    if grade >= 3:
        art += solid("M0 -26 Q16 -18 32 -34 Q32 -8 0 -6 Q-32 -8 -32 -34 Q-16 -18 0 -26Z", fittings)
        art += line("M0 -42 L0 -92", WHITE, 3, 0.8)
    else:
        art += solid(box(-25, -22, 50, 12, 6), fittings)
    return art + (jewel(0, -17, 10, GRADES[grade]) if grade > 1 else NOTHING)


def _shaft(top, color=WOOD, bottom=48):
    return rod(f"M0 {bottom} L0 {top}", color, 7)


def dagger(color=STEEL):
    return (rod("M0 -6 L0 16", COAL, 8) + solid("M-9 -14 Q-14 -56 10 -86 Q20 -48 10 -14Z", color)
            + solid(box(-17, -18, 34, 9, 4), GOLD))


def sabre(color=STEEL, length=1.0):
    blade = solid("M-7 0 Q-2 -60 -18 -112 Q22 -80 9 0Z", color) + line("M5 -12 Q9 -58 -4 -88", WHITE, 2.5)
    return rod("M0 -8 L0 22", COAL, 8) + blade.at(0, -14, length, stretch=1 / length) + solid(oval(0, -14, 19, 7), GOLD)


def axe(color=STEEL, double=False):
    head = (solid("M0 -98 Q24 -98 38 -122 C64 -100 64 -62 38 -42 Q24 -68 0 -68Z", color)
            + line("M42 -110 C56 -94 56 -68 42 -54", WHITE, 4))
    return _shaft(-112, bottom=28) + (head.paired() if double else head) + solid(box(-9, -103, 18, 40, 5), IRON)


def hammer(element):
    return (_shaft(-80, bottom=28) + solid(box(-36, -124, 72, 50, 6), IRON)
            + solid(box(28, -129, 15, 60, 5), GOLD).paired() + emblem(element).at(0, -99, 0.34))


def club():
    return (solid(polygon("14 -92 36 -88 16 -72"), CREAM).paired()
            + solid("M-6 20 L-8 -30 C-36 -84 -20 -112 0 -112 C22 -112 34 -84 8 -30 L6 20Z", WOOD)
            + line("M-4 -92 L-6 -72 M8 -72 L6 -56", darker(WOOD, 0.45)))


def torch():
    return _shaft(-56, bottom=18) + flame().at(0, -92, 0.66) + solid(polygon("-16 -68 16 -68 9 -48 -9 -48"), IRON)


def spear(color=STEEL, tassel=RED, shaft=WOOD):
    return (_shaft(-110, shaft) + solid(tufts("0 -118 18 -90 4 -96 0 -84 -6 -96 -18 -90"), tassel)
            + _blade([(5, -16), (17, -34), (0, -86)], color).at(0, -96))


def trident(color, gem):
    prong = solid("M0 -104 C34 -104 36 -130 32 -146 L40 -144 L27 -176 L16 -144 L23 -146 Q24 -118 0 -118Z", color)
    return (_shaft(-150, color) + prong.paired() + solid(polygon("0 -192 11 -152 0 -157 -11 -152"), color)
            + jewel(0, -111, 13, gem))


def scythe(color):
    return (rod("M0 48 Q8 -50 0 -150", COAL, 8)
            + solid("M-8 -158 C50 -184 102 -146 108 -84 C80 -124 46 -134 -4 -128Z", color)
            + line("M22 -136 Q68 -138 96 -104", WHITE, 3) + solid(leaf(0, -144, -38, -158), color)
            + orb(0, -143, 11, RED)).at(turn=14)


def wand(top):
    return _shaft(-60, bottom=16) + solid(box(-10, -64, 20, 10, 4), GOLD) + top.at(0, -86, 0.52)


def staff(top, color, shaft=WOOD, holder=GOLD):
    """A long staff that cradles the picture `top` in a glow of `color`."""
    return (glow(0, -138, 50, color) + _shaft(-104, shaft)
            + solid("M0 -98 C30 -100 40 -126 28 -152 C28 -126 18 -114 0 -112Z", holder).paired()
            + top.at(0, -142, 0.5) + sparkle(26, -168, 9))


def bow(color, trim=GOLD):
    limb = (solid("M8 0 C10 -34 -6 -50 -22 -70 Q-24 -82 -12 -88 Q-16 -76 -8 -70 C14 -52 22 -30 20 0Z", color)
            + solid(leaf(6, -42, 28, -62), trim))
    return (line("M-20 -72 L-20 72", CREAM, 2.5) + limb + limb.at(turn=180).flipped()
            + solid(box(5, -14, 18, 28, 5), trim)).at(-10, 0, 0.86)


def shield(color, trim, element):
    return solid(SHIELD, trim) + solid(SHIELD, color).at(scale=0.76) + emblem(element).at(scale=0.42)
