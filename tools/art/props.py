"""Scenery. Each prop stands on the origin."""

from drawing import fade, flat, glow, group, inked, line, rod, solid
from motifs import crystal, flame, flower, shine
from outlines import blob, box, cloud, leaf, oval, polygon, tufts
from palette import BONE, COAL, CREAM, FIRE, GOLD, INK, IRON, WOOD, darker, lighter


def shadow(width):
    return flat(oval(0, 0, width, width * 0.3), INK, 0.16)


def grass(color):
    return flat("M-20 0 Q-22 -16 -32 -26 Q-14 -22 -8 -8 Q-8 -28 0 -42 Q8 -26 8 -8 Q16 -24 30 -28 Q22 -14 20 0Z", color)


def pebbles(color):
    return group(flat(oval(x, y + 3, r, r * 0.62), darker(color, 0.3)) + flat(oval(x, y, r * 0.94, r * 0.58), color)
                 for x, y, r in ((0, 0, 17), (30, 12, 10), (-22, 16, 8)))


def ripples(color):
    return line("M-70 0 Q-36 -18 0 0 Q36 16 70 -4 M-30 28 Q0 14 34 30", color, 6)


def crack(color, core=None):
    path = "M-70 -10 L-30 4 L-6 -12 L26 8 L72 0 M-6 -12 L2 -36 M26 8 L18 32"
    return line(path, color, 9 if core else 5) + line(path, core or color, 3)


def daisies(petal, stem):
    return group(line(f"M{x} {y} L{x} {y - 20}", stem, 4) + flower(petal).at(x, y - 26, size)
                 for x, y, size in ((-24, -4, 0.26), (20, -10, 0.22), (2, 14, 0.3)))


def rock(color):
    return (shadow(70) + solid(polygon("-58 0 -50 -42 -18 -68 26 -62 52 -30 56 2 0 10"), color)
            + flat(polygon("-44 -42 -16 -63 24 -58 38 -38 -4 -32"), lighter(color, 0.35))
            + solid(polygon("36 12 42 -14 66 -18 80 8"), color))


def bush(color, berry):
    return (shadow(84) + solid(cloud(0, -36, 68, 36, 9), color)
            + group(flat(oval(x, y, 7), berry) for x, y in ((-34, -40), (6, -56), (36, -30), (-4, -22))))


def stump():
    return (shadow(58) + solid("M-36 -46 L36 -46 Q36 -12 52 2 Q0 16 -52 2 Q-36 -12 -36 -46Z", WOOD)
            + inked(oval(0, -46, 36, 14), lighter(WOOD, 0.5)) + line(oval(0, -46, 18, 6), WOOD, 3))


def toadstool(color):
    return (glow(0, -40, 80, color, 0.4) + solid("M-10 -40 L10 -40 L15 0 Q0 6 -15 0Z", CREAM)
            + solid("M-42 -36 C-40 -88 40 -88 42 -36 Q0 -24 -42 -36Z", color)
            + flat(oval(-16, -52, 7, 5) + oval(14, -60, 8, 6) + oval(24, -42, 5, 4), CREAM))


def _trunk(color):
    return shadow(130) + solid("M-22 -150 L22 -150 Q20 -30 44 2 Q0 16 -44 2 Q-20 -30 -22 -150Z", color)


def tree(color, bark=WOOD):
    return (_trunk(bark) + solid(cloud(0, -170, 130, 66, 11), darker(color, 0.18))
            + solid(cloud(4, -236, 104, 74, 10), color)
            + line("M-40 -250 Q-28 -236 -12 -248 M30 -214 Q44 -200 58 -214 M20 -276 Q32 -264 44 -274",
                   lighter(color, 0.4), 6))


def pine(color, snow=None):
    art = _trunk(WOOD).at(scale=0.7)
    for y, size in ((-56, 1), (-136, 0.78), (-206, 0.56)):
        tier = solid("M0 -170 Q50 -60 120 -6 Q80 14 50 0 Q0 24 -50 0 Q-80 14 -120 -6 Q-50 -60 0 -170Z", color)
        if snow:
            tier += solid("M0 -170 Q34 -96 76 -48 Q50 -30 32 -50 Q0 -22 -30 -50 Q-52 -30 -76 -48 Q-34 -96 0 -170Z",
                          snow)
        art += tier.at(0, y, size)
    return art


def dead_tree(color):
    return shadow(90) + solid("M-40 2 Q-12 -50 -20 -130 L-84 -180 L-92 -236 L-68 -192 L-16 -166 L-10 -240 L20 -296 "
                              "L10 -232 "
                              "L16 -150 L62 -180 L98 -232 L78 -166 L22 -112 Q16 -40 44 2 Q0 14 -40 2Z", color)


def palm(color):
    tips = ((-140, -190), (140, -180), (-110, -290), (130, -280), (14, -330))
    return (shadow(90) + solid("M-20 2 Q-26 -130 8 -240 L28 -236 Q6 -120 22 2Z", WOOD)
            + group(solid(leaf(16, -240, x + 16, y, 0.3), color) for x, y in tips))


def cactus(color):
    return (shadow(50) + rod("M-40 -96 L-40 -66 Q-40 -48 -10 -48 M40 -116 L40 -88 Q40 -70 10 -70", color, 22)
            + solid("M-20 2 L-20 -126 C-20 -156 20 -156 20 -126 L20 2Z", color)
            + line("M4 -126 L4 -14", lighter(color), 3) + flower().at(8, -148, 0.26))


def bones():
    knob = inked(oval(34, -6, 8) + oval(34, 6, 8), BONE)
    return (knob.paired() + rod("M-30 0 L30 0", BONE, 8)).at(0, -8, turn=18)


def crystals(color):
    return (glow(0, -30, 110, color, 0.45) + crystal(color).at(-34, -26, 0.62, 28) + crystal(color).at(0, -52, 1.1, -4)
            + crystal(color).at(34, -20, 0.52, -34))


def pool(color, rim):
    shape = blob("-170 -10 -110 -76 10 -56 130 -80 186 0 110 70 -10 56 -120 74")
    return (flat(shape, rim).at(0, 2, 1.14) + fade(shape, darker(color, 0.18), lighter(color, 0.2), outlined=True)
            + line("M-90 -14 L-30 -14 M20 18 L96 18 M50 -26 L84 -26", lighter(color, 0.65), 6))


def column(color, trim=GOLD):
    return (shadow(76) + solid(box(-36, -230, 72, 216), color)
            + line("M-14 -216 L-14 -36 M14 -216 L14 -36", darker(color), 4) + solid(box(-52, -32, 104, 36, 6), color)
            + solid(box(-52, -258, 104, 32, 6), color) + line("M-44 -234 L44 -234", trim, 5))


def brazier(element=FIRE):
    return (glow(0, -100, 150, element.main, 0.45) + shadow(46) + solid(polygon("-10 -64 10 -64 28 2 -28 2"), COAL)
            + flame(element).at(0, -122, 0.86) + solid("M-46 -92 L46 -92 Q40 -54 0 -54 Q-40 -54 -46 -92Z", IRON))


def gravestone(color):
    return (shadow(56) + solid("M-36 0 L-36 -66 C-36 -112 36 -112 36 -66 L36 0Z", color)
            + line("M0 -78 L0 -32 M-15 -62 L15 -62", darker(color, 0.45), 6) + solid(box(-46, -12, 92, 18, 4), color))


def banner(color):
    return (shadow(40) + rod("M0 0 L0 -270 M-52 -246 L52 -246", WOOD, 9)
            + solid(polygon("-46 -246 46 -246 46 -96 0 -126 -46 -96"), color)
            + flat(tufts("0 -222 26 -184 0 -146 -26 -184", -0.1), GOLD))


def crate():
    return (shadow(66) + solid(box(-46, -84, 92, 88, 5), WOOD) + line("M-34 -72 L34 -72 L34 -8 L-34 -8 L-34 -72 L34 -8",
                                                                      darker(WOOD, 0.4), 5))


def coin_heap():
    spots = ((-44, -14), (-14, -36), (22, -20), (52, -8), (8, -54), (-8, -6), (92, 10), (-88, 12))
    return (solid("M-84 0 Q-40 -34 -20 -60 Q0 -78 24 -56 Q46 -26 86 0 Q0 22 -84 0Z", GOLD)
            + group(inked(oval(x, y, 14, 8), lighter(GOLD, 0.35)) for x, y in spots) + shine(20, -44, 7))


def fence():
    post = solid(polygon("-10 2 -10 -66 0 -80 10 -66 10 2"), lighter(WOOD, 0.25))
    return rod("M-86 -52 L86 -52 M-86 -24 L86 -24", WOOD, 9) + group(post.at(x, 0) for x in (-62, 0, 62))
