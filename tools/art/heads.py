"""Faces, hair and headgear. The origin is the neck; the face is 126 wide and looks a little to the right."""

from drawing import NOTHING, flat, glow, group, inked, line, rod, solid
from motifs import feathered_wing, flower, jewel, orb, shine
from outlines import box, cloud, leaf, oval, polygon, tufts
from palette import (BONE, COAL, CREAM, GOLD, GREEN, ICE, INK, IRON, LEATHER, PINK, RED, STEEL, WHITE, WOOD, darker,
                     lighter, mix)

FAIR, TAN, BROWN, PALE = "#ffdcb8", "#f0b888", "#b97c54", "#e6e8fa"
SKULL = "M-62 -62 C-62 -104 -32 -116 2 -116 C38 -116 64 -102 64 -60 C66 -20 44 0 4 0 C-36 0 -62 -20 -62 -62Z"
SMILE = line("M9 -18 Q17 -11 25 -18")
GRIN = inked("M7 -20 L28 -20 Q26 -7 17 -7 Q9 -7 7 -20Z", "#e8606a")
STERN = line("M11 -15 L24 -16")


def face(skin, mouth=SMILE, elf=False):
    shadow = mix(skin, "#d0606a", 0.26)
    ear = leaf(-52, -34, -100, -66, 0.36) if elf else oval(-60, -40, 11, 13)
    return (solid(ear, skin, shadow) + solid(SKULL, skin, shadow) + flat(oval(-24, -22, 11, 6), "#ff7a80", 0.45)
            + flat(oval(50, -23, 7, 5), "#ff7a80", 0.45) + mouth)


def eyes(iris, mood="bold"):
    """A pair of eyes around their own middle. `mood` is "bold", "kind" or "lashes"."""
    ball = (flat(oval(0, 0, 11, 14.5), INK) + flat(oval(0.5, 4, 8, 8.5), iris) + flat(oval(0.5, 0, 5, 7), INK)
            + flat(oval(0.5, 9, 5, 2.6), lighter(iris, 0.55)) + flat(oval(3.5, -6, 4.4), WHITE))
    lids = {"bold": line("M10 -17 L36 -23", INK, 5), "kind": line("M15 -22 Q24 -27 33 -22", INK, 3.5),
            "lashes": flat("M12 -8 Q22 -20 34 -12 L42 -14 Q38 -4 32 -2Z", INK)}[mood]
    return lids.paired() + ball.at(-23, 0) + ball.at(23, 0)


def glowing_eyes(color):
    return (glow(22, 0, 22, color, 0.6) + flat("M10 -3 L34 -11 C36 12 14 14 10 -3Z", lighter(color, 0.5))).paired()


def _gloss(color):
    return line("M-34 -106 Q-20 -116 -4 -116 M10 -116 Q20 -116 28 -112", lighter(color, 0.5), 5)


def spiky(color):
    return solid(tufts("-56 -32 -78 -50 -69 -60 -88 -82 -68 -92 -76 -122 -48 -119 -40 -147 -14 -129 14 -152 24 -127 "
                       "58 -136 55 -113 82 -100 69 -88 73 -54 56 -76 46 -66 32 -86 14 -60 4 -86 -20 -66 "
                       "-28 -80 -42 -58", 0.09), color) + _gloss(color)


def bangs(color):
    return solid("M-54 -14 C-86 -56 -78 -128 0 -128 C72 -128 84 -76 66 -26 Q62 -56 54 -74 Q46 -66 36 -64 "
                 "Q34 -76 28 -84 "
                 "Q16 -64 -2 -62 Q2 -74 -2 -82 Q-20 -62 -38 -58 Q-40 -32 -54 -14Z", color) + _gloss(color)


def parted(color):
    return solid("M-50 0 C-90 -56 -78 -128 0 -128 C74 -128 88 -66 62 -6 Q66 -66 24 -96 Q2 -66 -36 -58 Q-34 -26 -50 0Z",
                 color) + _gloss(color)


def beard(color, length=34):
    return (solid(tufts([(-52, -40), (-24, -22), (16, -26), (48, -24), (63, -38), (60, 0), (44, length * 0.5),
                         (16, length), (-16, length * 0.6), (-42, 0)], 0.14), color)
            + solid(leaf(0, -24, 30, -12), lighter(color, 0.2)).paired().at(17, 0))


def long_hair(color):
    return solid(tufts("0 -124 66 -90 72 -10 62 34 44 20 -30 20 -52 52 -62 32 -92 40 -80 -20 -66 -96", 0.14), color)


def ponytail(color, tie=RED):
    return (solid("M-48 -108 C-84 -156 -136 -116 -116 -54 Q-108 -24 -126 0 C-76 -6 -72 -52 -60 -84Z", color)
            + orb(-60, -108, 11, tie))


def pigtails(color, tie):
    return (solid("M54 -96 C100 -116 116 -52 92 -6 Q88 -22 78 -26 L72 -14 Q62 -50 54 -70Z", color)
            + orb(66, -96, 11, tie)).paired()


def braids(color):
    return (solid(leaf(70, 14, 76, 50), color)
            + group(solid(oval(64 + i * 2, -32 + i * 20, 15 - i, 14), color) for i in (2, 1, 0))).paired()


def dome(color, band):
    return (solid("M-70 -74 C-72 -152 72 -152 72 -74Z", color) + shine(26, -114, 16, 6, -25)
            + solid("M-74 -86 Q0 -98 76 -86 L76 -68 Q0 -80 -74 -66Z", band))


def pot():
    return (rod("M-66 -96 L-112 -106", COAL, 9) + solid("M-64 -80 L-58 -134 Q0 -148 58 -134 L66 -80Z", IRON)
            + solid(box(-76, -90, 154, 16, 8), STEEL) + line("M36 -126 L40 -102", WHITE, 5, 0.6)).at(0, -2, turn=5)


def wool_cap(color):
    return solid(cloud(-8, -140, 15, 14, 7), CREAM) + dome(color, lighter(color, 0.3))


def goggles():
    return (rod("M-68 -86 Q0 -108 68 -90", LEATHER, 11)
            + group(solid(oval(x, -100, 22), GOLD) + orb(x, -100, 14, ICE) for x in (-8, 38)))


def hood(color, trim):
    opening = "M-44 -6 C-62 -50 -36 -84 14 -96 C56 -84 72 -50 58 -8"
    return (solid(opening + "C96 -40 88 -118 20 -134 Q-30 -146 -92 -128 Q-76 -114 -76 -96 C-92 -50 -80 -10 -44 -6Z",
                  color)
            + rod(opening, trim, 5))


def shadowed_face():
    return inked(SKULL, "#33244a")


def wolf_hood(fur):
    ear = solid(tufts("24 -122 62 -166 70 -100"), fur) + flat(tufts("42 -122 59 -146 62 -114"), PINK)
    return (ear.paired() + solid(tufts("-48 -4 -82 -20 -74 -36 -90 -56 -70 -108 0 -134 70 -108 80 -50 66 -30 58 -76 "
                                       "-38 -74"), fur)
            + inked(polygon("12 -76 20 -60 27 -76"), WHITE).paired().at(15, 0)
            + solid(oval(16, -88, 34, 17), lighter(fur, 0.6)) + flat(oval(18, -96, 11, 7), INK)
            + inked(leaf(22, -108, 44, -116), GOLD).paired().at(12, 0))


def tricorn(color):
    return (solid("M-50 -96 C-50 -166 54 -166 54 -96Z", color)
            + solid("M-98 -84 Q-76 -140 -44 -120 Q6 -160 54 -120 Q84 -140 102 -84 Q50 -92 10 -74 Q-40 -92 -98 -84Z",
                    color)
            + line("M-88 -92 Q-72 -128 -44 -112 Q6 -150 54 -112 Q80 -128 92 -92", GOLD, 5)
            + line("M-8 -92 L24 -112 M-8 -112 L24 -92", CREAM, 4) + flat(oval(8, -108, 11, 10), CREAM)
            + flat(oval(4, -108, 2.6) + oval(12, -108, 2.6), INK))


def feather_cap(color):
    return (solid(leaf(-30, -108, -84, -178, 0.3), RED) + solid("M-68 -88 Q-50 -150 -8 -152 Q44 -136 66 -94Z", color)
            + solid("M-76 -74 L-70 -112 Q0 -96 92 -96 Q30 -72 -76 -74Z", lighter(color, 0.25)))


def horns(color=BONE):
    return solid("M52 -114 Q84 -116 84 -164 C116 -126 100 -84 64 -86Z", color).paired()


def knight_helm(color, plume):
    return (solid("M6 -126 C10 -190 -84 -190 -104 -112 Q-86 -128 -78 -120 L-80 -100 Q-50 -140 -14 -122Z", plume)
            + solid("M-42 -6 Q-76 -14 -72 -70 C-72 -150 74 -150 72 -70 L68 -22 L58 -70 L-36 -68Z", color)
            + solid("M-58 -92 Q10 -122 78 -104 L80 -78 L18 -66 L-54 -72Z", lighter(color))
            + line("M2 -98 L2 -82 M20 -100 L20 -80 M38 -100 L38 -83 M56 -99 L56 -86", INK, 4) + orb(-56, -80, 10, GOLD))


def dragon_helm(color):
    return (solid("M36 -120 Q74 -130 66 -184 C112 -146 94 -100 62 -90Z", GOLD).paired()
            + solid(polygon("-14 -126 6 -166 24 -126"), GOLD)
            + solid("M-40 -8 L-80 -24 L-72 -44 L-90 -64 L-70 -84 C-60 -148 70 -148 72 -76 L68 -24 L56 -72 L36 -74 "
                    "L16 -58 "
                    "L-4 -74 L-38 -68Z", color)
            + inked(polygon("12 -86 42 -102 36 -84"), GOLD).paired().at(14, 0) + jewel(14, -108, 11, ICE))


def winged_helm():
    return feathered_wing(WHITE, ICE).at(56, -84, 0.52, 24).paired() + dome(STEEL, GOLD) + jewel(14, -88, 17, "#ac72ff")


def wizard_hat(color, band, badge):
    return (solid("M-108 -76 C-80 -116 84 -122 112 -88 C84 -66 -60 -56 -108 -76Z", color)
            + solid("M-54 -96 Q-40 -140 -34 -160 Q-56 -164 -78 -146 C-70 -200 -10 -206 14 -178 Q36 -146 56 -100 "
                    "Q0 -82 -54 -96Z", color)
            + solid("M-55 -95 L-48 -116 Q0 -104 48 -119 L57 -99 Q0 -80 -55 -95Z", band) + badge.at(16, -106, 0.36))


def straw_hat():
    straw = "#ecc670"
    return (solid("M-112 -76 Q-50 -116 0 -156 Q54 -118 114 -84 Q0 -58 -112 -76Z", straw)
            + line("M0 -152 L-60 -74 M0 -152 L-8 -72 M0 -152 L52 -76 M-58 -110 Q0 -98 60 -114", darker(straw, 0.4),
                   2.5))


def antlers():
    return (rod("M36 -116 Q66 -134 68 -178 M58 -140 Q84 -140 96 -162 M64 -152 Q46 -160 42 -176", BONE, 9).paired()
            + group(solid(leaf(x, -108, x + dx, -126), GREEN) for x, dx in ((-24, -28), (-16, -4), (26, 28), (20, 4))))


def crown(color, gem, height=1.0):
    points = [(-44, 0), (-56, -46 * height), (-26, -24), (0, -60 * height), (26, -24), (56, -46 * height), (44, 0)]
    return (solid(polygon(points), color) + group(orb(x, y, 7, color) for x, y in points[1::2])
            + solid(box(-47, -10, 94, 15, 6), color) + jewel(0, -22, 12, gem)).at(2, -112)


def tiara(color, gem):
    return rod("M-58 -92 Q10 -112 62 -94", color, 6) + solid(tufts("14 -134 32 -104 14 -90 -4 -104", -0.1),
                                                             color) + jewel(
        14, -107, 10, gem)


def fins(color):
    return solid(tufts("58 -66 78 -116 84 -90 108 -94 94 -72 108 -54 62 -44", -0.12), color).paired()


def blossoms():
    spots = ((-56, -92, 0.42, PINK), (56, -98, 0.38, PINK), (-24, -114, 0.36, WHITE), (32, -116, 0.34, WHITE),
             (4, -122, 0.44, PINK))
    return solid(leaf(56, -96, 94, -118), GREEN).paired() + group(flower(c).at(x, y, size) for x, y, size, c in spots)


def halo(color):
    return line(oval(0, -72, 98), color, 16, 0.3) + line(oval(0, -72, 98), lighter(color, 0.5), 6)


def headband(color, plate=NOTHING):
    return rod("M-64 -80 Q4 -98 66 -84", color, 10) + plate


def mask(color):
    return solid("M-58 -30 Q-10 -20 16 -28 Q44 -22 62 -30 Q54 6 8 6 Q-46 4 -58 -30Z", color)


def twig(x, y):
    return rod(f"M{x} {y} L{x + 34} {y - 6}", WOOD, 2) + solid(leaf(x + 32, y - 6, x + 52, y - 16), GREEN)
