"""Small pictures that turn up everywhere, each centred on the origin and about 100 pixels tall."""

from drawing import fade, flat, glow, group, inked, line, solid
from outlines import leaf, oval, polar, polygon, twinkle
from palette import FIRE, GOLD, LIGHT, NATURE, PINK, THUNDER, WATER, WHITE, darker, lighter

FLAME = ("M4 -54 C8 -32 22 -28 26 -10 Q33 -16 33 -26 C52 6 38 46 0 46 C-38 46 -48 10 -28 -20 "
         "Q-26 -8 -18 -4 C-22 -26 -10 -42 4 -54Z")
DROP = "M0 -52 C12 -28 36 -10 36 14 C36 36 18 48 0 48 C-18 48 -36 36 -36 14 C-36 -10 -12 -28 0 -52Z"
LEAF = "M-30 38 C-54 -8 -16 -44 40 -46 C48 4 22 50 -30 38Z"
BOLT = polygon("-6 -52 30 -52 12 -14 36 -14 -16 54 -4 8 -30 8")
HEART = "M0 44 C-70 0 -46 -60 0 -24 C46 -60 70 0 0 44Z"
SHIELD = "M0 -50 Q20 -38 42 -38 C44 4 32 36 0 52 C-32 36 -44 4 -42 -38 Q-20 -38 0 -50Z"
EMBLEMS = {FIRE: FLAME, WATER: DROP, NATURE: LEAF, THUNDER: BOLT, LIGHT: twinkle(0, 0, 54)}


def shine(x, y, rx, ry=None, turn=30, alpha=0.75):
    return flat(oval(0, 0, rx, ry or rx * 0.55), WHITE, alpha).at(x, y, turn=turn)


def sparkle(x, y, radius, color=WHITE):
    return flat(twinkle(x, y, radius), color)


def flame(element=FIRE):
    return solid(FLAME, element.main, element.dark) + flat(FLAME, element.light).at(1, 17, 0.55)


def emblem(element):
    """The element's own sign."""
    if element is FIRE:
        return flame()
    if element is WATER:
        return solid(DROP, WATER.main) + shine(14, 0, 12, 6, -60)
    if element is NATURE:
        return solid(LEAF, NATURE.main) + line("M-36 46 Q-6 2 22 -26 M-12 12 L-14 -12 M-2 0 L20 4", NATURE.dark, 5)
    return solid(EMBLEMS[element], element.light, GOLD)


def orb(x, y, radius, color):
    return solid(oval(x, y, radius), color) + shine(x + radius * 0.3, y - radius * 0.4, radius * 0.36, turn=-30)


def jewel(x, y, radius, color):
    """A small lozenge, for setting into crowns and hilts."""
    r, w = radius, radius * 0.78
    return (inked(polygon([(x, y - r), (x + w, y), (x, y + r), (x - w, y)]), color)
            + flat(polygon([(x, y - r * 0.7), (x + w * 0.7, y), (x, y)]), WHITE, 0.65))


def cut_gem(color):
    outline = polygon("-28 -38 28 -38 52 -10 0 48 -52 -10")
    return (inked(outline, color) + flat(polygon("-28 -38 -18 -10 -52 -10"), lighter(color, 0.2))
            + flat(polygon("0 -38 18 -10 -18 -10"), lighter(color, 0.6))
            + flat(polygon("28 -38 52 -10 18 -10"), lighter(color, 0.4))
            + flat(polygon("-52 -10 -18 -10 0 48"), darker(color, 0.38))
            + flat(polygon("52 -10 18 -10 0 48"), darker(color, 0.16)) + line(outline) + sparkle(24, -24, 13))


def crystal(color):
    return (inked(polygon("0 -54 24 -26 20 34 0 50 -20 34 -24 -26"), color)
            + flat(polygon("-1 -50 -7 -22 -6 32 -1 47 -18 33 -22 -25"), darker(color))
            + flat(polygon("1 -50 22 -25 10 -20"), WHITE, 0.7) + flat(polygon("10 -20 22 -25 18 32 9 30"), WHITE, 0.3))


def flower(color=PINK, heart=GOLD):
    return group(solid(oval(*polar(27, 90 + 72 * i), 21), color) for i in range(5)) + solid(oval(0, 0, 15), heart)


def feathered_wing(color, tip):
    """Grows from the origin up and to the right."""
    feathers = [(84, 30), (116, -4), (134, -48), (134, -100)]
    return (group(fade(leaf(10, -8, x, y, 0.27), color, tip, outlined=True) for x, y in feathers)
            + solid("M0 4 C0 -44 44 -74 104 -88 Q98 -62 78 -56 Q86 -36 62 -30 Q66 -10 42 -10 Q36 10 0 4Z", color))


def leather_wing(color, bone):
    return (solid("M0 0 Q20 -64 70 -88 Q122 -66 138 -14 Q112 -34 96 0 Q72 -20 56 16 Q30 -4 0 16Z", color)
            + line("M70 -84 Q94 -48 96 -2 M70 -84 Q64 -36 56 12", darker(color, 0.45))
            + solid("M-4 0 Q14 -68 66 -92 L70 -108 L80 -90 Q126 -66 138 -14 Q114 -62 72 -78 Q30 -56 8 4Z", bone))


def rays(radius, color, count=12, alpha=0.35):
    half_width = radius * 1.5 / count
    beam = fade(polygon([(0, 0), (-half_width, -radius), (half_width, -radius)]), color, color, 0, alpha * 2)
    return group(beam.at(turn=360 * i / count) for i in range(count)) + glow(0, 0, radius * 0.8, color, alpha * 2)
