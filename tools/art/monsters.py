"""Monsters. Each is a function of the element whose colours it wears."""

import heads as h
import outfits as o
import weapons as w
from drawing import NOTHING, fade, flat, glow, group, inked, line, rod, solid
from motifs import crystal, emblem, flame, leather_wing, orb, shine, sparkle
from outlines import blob, box, cloud, leaf, oval, polar, polygon, ring_points, tufts
from palette import (BONE, COAL, CREAM, GOLD, GREEN, ICE, INK, IRON, LEATHER, MOSS, PINK, RED, STONE, WHITE, WOOD,
                     darker, lighter, mix)
from rigs import ARCHER, BEAST, CASTER, FIGHTER, FLYER, HOPPER
from skeleton import Figure

MAW = "#6a2038"


def glare(iris=INK, gap=21):
    eye = inked("M-13 -4 L14 -13 C20 18 -14 20 -13 -4Z", WHITE) + line("M-15 -4 L17 -15", INK, 5)
    pupil = flat(oval(0, 3, 6, 7), iris) + flat(oval(0, 3, 3, 5), INK)
    return eye.at(gap, 0).paired() + pupil.at(3 - gap, 0) + pupil.at(3 + gap, 0)


def beads(gap=20):
    eye = flat(oval(0, 0, 8, 12), INK) + flat(oval(2, -5, 3.5), WHITE)
    return eye.at(-gap, 0) + eye.at(gap, 0)


def fangs(x, y, scale=1.0):
    return (inked("M-20 -4 Q0 2 20 -4 Q16 16 0 16 Q-16 16 -20 -4Z", MAW)
            + flat(polygon("5 -1 16 -3 11 9"), WHITE).paired()).at(x, y, scale)


def slime_body(e):
    return (solid("M-6 -124 C4 -104 70 -96 74 -36 C76 -4 44 2 0 2 C-44 2 -76 -4 -74 -36 C-70 -84 -22 -92 -6 -124Z",
                  e.main)
            + flat("M-40 -14 Q10 2 60 -22 Q50 -6 6 -6 Q-24 -6 -40 -14Z", e.light, 0.6)
            + shine(-32, -72, 15, 8, 45) + shine(-50, -50, 5, 5))


def slime(e):
    mouth = line("M8 -30 Q13 -23 18 -29 Q23 -23 28 -30") + flat(oval(-18, -32, 9, 5) + oval(53, -32, 7, 5), PINK, 0.7)
    return Figure(HOPPER, {"body": slime_body(e) + mouth, "eyes": beads()}, 140, 124, 1, {"eyes": (18, -50)})


def shroomling(e):
    stalk = (solid(oval(24, -6, 18, 10), WOOD).paired()
             + solid("M-32 -90 C-56 -30 -50 -6 0 -6 C50 -6 56 -30 32 -90Z", CREAM) + fangs(10, -30, 0.6))
    cap = (solid("M-82 0 C-84 -100 84 -100 82 0 C50 16 -50 16 -82 0Z", e.main)
           + group(flat(oval(x, y, r, r * 0.8), CREAM)
                   for x, y, r in ((-46, -28, 14), (2, -52, 17), (48, -22, 15), (0, -10, 8))))
    return Figure(HOPPER, {"body": stalk, "head": cap, "eyes": glare(gap=20).at(scale=0.8)}, 140, 165, 1,
                  {"head": (0, -86), "eyes": (10, 34)})


def goblin(e):
    skin = mix(e.main, "#c8d890", 0.3)
    head = (solid(leaf(46, -50, 118, -92, 0.34), skin).paired()
            + flat(leaf(66, -62, 106, -86, 0.22), PINK, 0.7).paired()
            + solid(tufts("-24 -106 -30 -142 -8 -128 4 -154 14 -128 34 -138 26 -106"), e.dark) + solid(h.SKULL, skin)
            + fangs(16, -20) + solid(oval(20, -33, 10, 7), darker(skin, 0.15)))
    body = (solid(o.TORSO, skin) + solid(polygon("-34 -14 34 -14 40 16 20 10 6 24 -12 10 -40 18"), LEATHER)
            + rod("M-22 -52 L28 -14", LEATHER, 7))
    return o.dress(FIGHTER, head, glare(RED, 25).at(0, -10, 1.1), body, w.club(), skin, skin, LEATHER, legs=skin,
                   scale=0.76)


def bat(e):
    wing = leather_wing(e.main, e.dark).at(0, 10, 0.66)
    body = ((solid(tufts("10 -38 46 -84 46 -18"), e.dark) + flat(tufts("24 -38 41 -64 40 -30"), PINK)
             + rod("M14 40 L16 54", e.light, 5)).paired() + solid(oval(0, 0, 50, 46), e.dark) + fangs(7, 18, 0.8))
    return Figure(FLYER, {"wing": wing, "offwing": wing.flipped(), "body": body, "eyes": glare(RED, 19)}, 130, 195, 0.9,
                  {"eyes": (6, -8)})


def boar(e):
    hide = mix(WOOD, e.dark, 0.45)
    hoof = solid(box(-12, -8, 24, 32, 8), darker(hide, 0.2)) + inked(box(-12, 22, 25, 12, 3), COAL)
    body = (rod("M-74 -72 Q-104 -76 -94 -98", hide, 5)
            + solid(tufts("-70 -84 -78 -118 -50 -112 -48 -144 -22 -126 -8 -156 10 -128 34 -146 40 -100"), e.main)
            + solid(oval(-8, -68, 72, 50), hide))
    head = (solid(tufts("-34 -22 -44 -62 -6 -42"), hide) + solid(oval(0, 0, 48, 44), hide)
            + solid(oval(34, 14, 23, 18), "#f0a0a0") + flat(oval(28, 14, 3.5, 6) + oval(43, 14, 3.5, 6), INK)
            + solid("M12 34 Q-20 34 -16 -2 Q-6 16 14 20Z", BONE) + solid("M50 32 Q78 24 70 -6 Q66 12 54 18Z", BONE))
    return Figure(BEAST, {"leg": hoof + hoof.at(-26, 0), "offleg": hoof + hoof.at(-20, 0), "body": body, "head": head,
                          "eyes": glare(RED, 19).at(scale=0.8)}, 170, 150, 1, {"head": (40, -62), "eyes": (14, -14)})


def skull():
    return (solid(box(-22, -30, 72, 34, 10), BONE) + line("M-4 -12 L-4 2 M14 -12 L14 2 M32 -12 L32 2")
            + solid("M-62 -62 C-62 -134 64 -134 64 -62 Q66 -20 46 -14 L-24 -14 Q-62 -20 -62 -62Z", BONE)
            + flat(oval(-10, -50, 19, 20) + oval(38, -50, 17, 20) + polygon("15 -36 22 -22 8 -22"), INK)
            + line("M-30 -108 L-22 -92 L-30 -82", INK, 2.5))


def sockets(e):
    return (glow(24, -8, 20, e.main) + flat(oval(24, -8, 6.5), e.light)).paired()


def bone_archer(e):
    ribs = (inked(o.TORSO, COAL) + line("M4 -52 L4 -4 M-22 -38 Q4 -30 26 -38 M-20 -24 Q4 -16 24 -24", BONE, 7)
            + solid(polygon("-35 -8 35 -8 40 18 14 12 0 22 -16 12 -40 18"), e.dark))
    bandana = (solid(leaf(-58, -86, -100, -70), e.main)
               + solid("M-65 -72 C-62 -138 64 -138 66 -78 Q0 -94 -65 -72Z", e.main))
    return o.dress(ARCHER, skull() + bandana, sockets(e), ribs, w.bow(WOOD, e.main), BONE, BONE, BONE, legs=BONE,
                   scale=0.8)


def wisp(e):
    body = (glow(0, 0, 92, e.main, 0.55)
            + fade("M-4 -92 C4 -62 26 -62 30 -44 Q38 -52 38 -64 C74 -14 56 46 8 50 Q-20 54 -48 74 Q-38 52 -42 36 "
                   "C-62 6 -56 -34 "
                   "-38 -56 Q-34 -42 -26 -40 C-30 -62 -20 -76 -4 -92Z", e.main, lighter(e.light, 0.3), outlined=True)
            + flat(oval(4, 6, 38, 34), WHITE, 0.55) + flat(oval(10, 24, 7, 9), MAW))
    arm = solid(leaf(10, 20, 46, 14, 0.6), e.light)
    return Figure(FLYER, {"wing": arm, "offwing": arm.flipped(), "body": body, "eyes": beads(18)}, 120, 205, 0.9,
                  {"eyes": (10, 0)})


def scarab(e):
    legs = rod("M0 -6 L16 8 L14 31 M-24 -6 L-14 10 L-20 31", COAL, 7)
    shell = (solid("M-84 -32 C-92 -136 48 -146 46 -32 Q-20 -16 -84 -32Z", e.main) + line("M-6 -110 Q-48 -84 -48 -28")
             + shine(8, -88, 16, 7, -35) + rod("M-82 -32 Q-20 -18 44 -32", GOLD, 6)
             + flat(oval(-64, -60, 7) + oval(-20, -56, 9), e.dark))
    head = (solid("M6 -20 Q40 -36 34 -72 L20 -86 L38 -84 L46 -102 L54 -80 Q62 -24 30 0Z", GOLD)
            + solid(oval(4, 0, 40, 34), COAL))
    return Figure(BEAST, {"leg": legs, "offleg": legs.flipped().at(-14, 0), "body": shell, "head": head,
                          "eyes": glare(e.dark, 18).at(scale=0.85)}, 170, 135, 1, {"head": (46, -48), "eyes": (10, 0)})


def imp(e):
    tail = rod("M-20 50 Q-78 66 -72 20", e.main, 6) + solid(polygon("-72 -4 -56 24 -88 24"), e.dark)
    body = solid(o.TORSO, e.main) + flat(oval(8, -22, 17, 20), e.light, 0.8) + solid(box(-37, -4, 74, 22, 8), COAL)
    head = h.horns(COAL).at(0, -14, 0.8) + solid(leaf(52, -44, 92, -66),
                                                 e.main).paired() + solid(h.SKULL, e.main) + fangs(
        16, -24, 1.25)
    return o.dress(FIGHTER, head, glare(GOLD, 25).at(0, -12, 1.15), body, w.trident(IRON, e.main).at(scale=0.8), e.main,
                   e.main, COAL, back=tail, wings=o.bat_wings(e.dark, COAL).at(scale=0.75), trail=e.main, scale=0.74)


def brute(head, eyes, body, arm, leg, scale):
    """A broad figure with long, heavy arms and its head sunk between its shoulders."""
    parts = {"arm": arm.at(turn=-36, stretch=-1), "leg": leg, "offleg": leg.flipped(), "body": body,
             "head": head, "eyes": eyes, "offarm": arm.at(turn=8), "trail": o.swing_trail(WHITE)}
    joints = {"leg": (30, -46), "offleg": (-30, -46), "arm": (54, -84), "offarm": (-60, -84), "head": (8, -76),
              "eyes": (10, -36)}
    return Figure(FIGHTER, parts, 190, 220, scale, joints)


def golem(e):
    rock = mix(STONE, e.dark, 0.16)
    body = (crystal(e.main).at(-52, -128, 0.7, 25) + crystal(e.main).at(62, -122, 0.5, -30)
            + solid(polygon("-56 -110 52 -112 72 -70 50 14 -48 14 -72 -66"), rock) + glow(8, -34, 36, e.main)
            + emblem(e).at(8, -34, 0.42) + line("M-48 -20 L-32 -10 L-34 8 M56 -52 L42 -44"))
    head = solid(polygon("-34 -72 36 -74 48 -50 44 0 -38 2 -46 -46"), rock) + inked(box(-28, -50, 72, 26, 8), "#33244a")
    arm = (solid(polygon("-16 0 16 0 18 56 -18 56"), darker(rock))
           + solid(polygon("-26 -16 10 -26 26 -2 18 26 -26 24"), rock)
           + solid(polygon("-24 46 22 44 32 76 20 102 -22 102 -32 74"), rock) + line("M-8 84 L-8 100 M8 84 L8 100"))
    leg = solid(polygon("-20 -4 20 -4 26 44 -22 44"), darker(rock, 0.15))
    return brute(head, h.glowing_eyes(e.main).at(scale=0.85), body, arm, leg, scale=0.95)


def snapbloom(e):
    stem = rod("M0 -8 Q-26 -50 0 -96", GREEN, 13) + solid(leaf(0, -6, 62, -16), MOSS).paired()
    frond = solid(leaf(-34, -20, 30, -66), GREEN)
    head = (group(solid(leaf(*polar(26, a), *polar(82, a), 0.55), e.light) for a in range(20, 380, 45))
            + solid(oval(4, 0, 54, 48), e.main) + inked("M-22 4 Q18 14 56 2 Q48 38 14 38 Q-14 36 -22 4Z", MAW)
            + flat(polygon("-14 7 -6 21 2 10 11 24 19 11 28 23 35 9 43 19 50 6"), WHITE)).at(0, -30)
    return Figure(HOPPER, {"wing": frond, "offwing": frond.flipped(), "body": stem, "head": head,
                           "eyes": glare(gap=20).at(scale=0.85)}, 130, 200, 0.92, {"head": (0, -92), "eyes": (14, -48)})


def cultist(e):
    return o.dress(CASTER, h.horns().at(0, -18, 0.8) + h.shadowed_face()
                   + h.hood(e.dark, e.main), h.glowing_eyes(e.light), o.robe(e.dark, e.main),
                   w.staff(orb(0, 0, 40, e.main), e.main, COAL, BONE), e.dark, COAL, COAL, scale=0.8)


def slime_king(e):
    body = (solid("M-30 -88 C-90 -70 -84 -24 -104 -6 Q-80 6 -50 -2Z", RED) + solid(cloud(-48, -70, 30, 18, 7), WHITE)
            + slime_body(e) + fangs(18, -30, 0.9)
            + solid(leaf(0, -34, 34, -42), WHITE).paired().at(18, 0))
    return Figure(HOPPER, {"body": body, "head": h.crown(GOLD, RED).at(0, 76, 0.7, 10).at(14, 0),
                           "eyes": glare(RED).at(scale=0.85)},
                  150, 150, 2.3, {"head": (-8, -90), "eyes": (26, 30)})


def treant(e):
    bark = mix(WOOD, COAL, 0.2)
    grooves = darker(bark, 0.45)
    body = (solid("M-56 -130 L58 -130 Q48 -40 64 18 L30 8 L4 22 L-22 8 L-62 18 Q-46 -40 -56 -130Z", bark)
            + line("M-36 -70 Q-30 -34 -38 -4 M44 -30 L46 -4 M-6 -14 L-4 8", grooves)
            + inked(polygon("-18 -56 -4 -48 12 -58 26 -48 42 -56 36 -28 22 -34 12 -24 0 -34 -14 -28"), "#33244a")
            + inked(tufts("-26 -100 8 -88 50 -100 44 -70 14 -78 -20 -70"), "#33244a"))
    canopy = (solid(cloud(-54, -76, 46, 32), e.dark) + solid(cloud(50, -76, 44, 30), e.dark)
              + solid(cloud(-4, -98, 70, 44, 10), e.main)
              + group(orb(x, y, 8, e.light) for x, y in ((-40, -102), (10, -120), (36, -86), (-72, -70))))
    arm = (solid("M-14 -8 L14 -10 L18 54 L34 92 L14 78 L6 106 L-6 78 L-28 94 L-16 52Z", bark)
           + solid(cloud(-4, -4, 22, 16, 6), e.main))
    leg = solid("M-18 -4 L18 -4 Q18 26 36 44 L10 38 L0 46 L-22 44Z", darker(bark, 0.15))
    return brute(canopy, h.glowing_eyes(e.light).at(-6, 26, 0.85), body, arm, leg, scale=1.65)._replace(height=255)


def pharaoh(e):
    stripes = group(line(f"M{x} {y} L{x + 22} {y - 2}", e.dark, 8)
                    for x, y in ((54, -96), (64, -70), (70, -44), (68, -18)))
    head = (solid("M-50 -126 Q0 -146 52 -126 Q92 -80 100 -28 L72 18 L-72 18 L-100 -28 Q-92 -80 -50 -126Z", GOLD)
            + stripes.paired() + solid(h.SKULL, BONE).at(4, 0, 0.94)
            + inked("M-44 -58 L62 -62 L60 -28 L-40 -24Z", "#33244a")
            + line("M-46 -74 L58 -68 M-36 -14 L44 -22 M-10 -22 L30 -4", darker(BONE, 0.5), 2.5)
            + solid("M-58 -78 C-56 -140 62 -140 66 -80 Q4 -92 -58 -78Z", e.main)
            + rod("M-56 -80 Q4 -94 64 -82", GOLD, 8) + emblem(e).at(10, -118, 0.42))
    body = o.robe(BONE, e.main) + solid("M-34 -56 L36 -56 Q36 -22 4 -22 Q-34 -22 -34 -56Z", GOLD)
    ankh = rod(oval(0, -10, 22, 32), GOLD, 12) + rod("M-40 34 L40 34 M0 30 L0 70", GOLD, 12)
    return o.dress(CASTER, head, h.glowing_eyes(e.main), body, w.staff(ankh, e.main, e.dark), BONE, BONE, GOLD,
                   back=o.cape(e.dark, GOLD), scale=1.65)


def yeti(e):
    fur, skin = mix(WHITE, e.main, 0.14), mix(e.main, IRON, 0.35)
    body = solid(tufts(ring_points(0, -48, (78, 66), 20, 0.92)), fur) + flat(oval(10, -26, 36, 30), skin, 0.5)
    head = (h.horns(e.dark).at(0, 22, 0.72) + solid(tufts(ring_points(2, -34, (60, 50), 18, 0.9)), fur)
            + solid(blob("-34 -62 10 -50 54 -62 54 6 -32 6"), skin) + inked(box(-12, -20, 48, 18, 8), MAW)
            + inked(polygon("10 -3 18 -28 24 -3"), WHITE).paired().at(12, 0))
    arm = (solid(oval(0, 86, 25, 22), skin) + solid(tufts("-18 -16 18 -16 26 30 32 76 16 68 4 80 -10 68 -32 76 -26 30"),
                                                    fur))
    leg = solid(oval(6, 36, 27, 11), skin) + solid(tufts("-22 -6 22 -6 24 30 8 24 -4 34 -24 28"), fur)
    return brute(head, glare(RED, 19).at(0, -2, 0.8), body, arm, leg, scale=1.8)


def dragon(e):
    belly = lighter(e.light, 0.3)
    head = (solid("M-20 -104 Q-70 -112 -78 -164 Q-36 -136 6 -116Z", BONE)
            + solid("M22 -110 Q4 -136 8 -170 Q30 -138 50 -104Z", BONE)
            + solid(tufts("-46 -84 -92 -90 -76 -64 -96 -46 -72 -36 -80 -12 -40 -20", -0.1), e.dark)
            + solid("M-20 -20 L84 -22 Q80 8 24 6 Q-10 4 -20 -20Z", belly)
            + solid("M-58 -62 C-58 -128 52 -128 60 -70 Q104 -72 102 -38 Q100 -16 60 -16 L14 -18 Q0 -4 -20 -6 "
                    "Q-58 -16 -58 -62Z", e.main)
            + group(inked(polygon([(x, -17), (x + 7, -2), (x + 14, -17)]), WHITE) for x in (24, 48, 70))
            + flat(oval(72, -52, 4, 6) + oval(90, -52, 3, 5), INK))
    body = (solid(blob("-34 -70 34 -70 66 30 -66 30"), e.main) + solid(oval(12, -14, 29, 36), belly)
            + line("M-12 -28 L38 -28 M-15 -12 L39 -12 M-10 4 L36 4", darker(belly), 2.5))
    tail = (solid(tufts("-118 18 -132 -22 -92 2"), e.dark)
            + solid("M-20 30 Q-84 62 -108 2 L-118 10 Q-110 92 -20 76Z", e.main))
    figure = o.dress(CASTER, head, glare(GOLD, 22).at(-4, -30), body, NOTHING, e.main, e.dark, e.dark, legs=e.main,
                     back=tail, wings=o.bat_wings(e.light, e.dark).at(0, -6, 1.1), scale=1.7)
    return figure._replace(width=170, joints={"leg": (24, -46), "offleg": (-24, -46), "arm": (34, -42),
                                              "offarm": (-34, -40)})


def lich(e):
    collar = solid(tufts("0 -10 92 -104 84 -54 100 -44 44 14", -0.08), e.dark).paired()
    return o.dress(CASTER, skull() + h.crown(GOLD, e.main, 1.15).at(0, 8), sockets(e), o.robe(COAL, e.main),
                   w.staff(flame(e).at(0, -20, 1.3), e.main, COAL, BONE), COAL, BONE, COAL, hair=collar,
                   back=o.cape(e.dark, e.light), shoulders=o.pauldron(BONE, e.dark), scale=1.65)


def mimic():
    teeth = polygon([(-56 + 8 * i, 14 * (i % 2)) for i in range(15)])
    chest = (inked(box(-56, -92, 112, 40, 4), MAW) + inked(teeth, WHITE).at(0, -58, turn=180)
             + solid(box(-64, -60, 128, 60, 8), WOOD) + solid(box(38, -62, 18, 62, 3), GOLD).paired()
             + solid("M-10 -64 L30 -64 Q40 -20 14 -20 Q-8 -22 -10 -64Z", PINK))
    lid = (inked(teeth, WHITE) + solid("M-66 0 C-70 -66 70 -66 66 0Z", WOOD)
           + rod("M-64 -2 L64 -2", GOLD, 8)).at(60, -6, turn=9)
    return Figure(HOPPER, {"body": chest, "head": lid, "eyes": glare(RED).at(turn=9)}, 135, 145, 1,
                  {"head": (-60, -80), "eyes": (64, -34)})


def star_sprite():
    body = (glow(0, 0, 96, ICE, 0.6) + solid(tufts(ring_points(0, 0, (72, 42), 10), 0.14), "#ffe566")
            + line("M-2 16 Q6 24 14 16") + flat(oval(-22, 14, 7, 4) + oval(32, 14, 6, 4), PINK) + sparkle(58, -52, 14))
    wing = solid(leaf(0, 0, 62, -44, 0.5), ICE)
    return Figure(FLYER, {"wing": wing, "offwing": wing.flipped(), "body": body, "eyes": beads(16).at(scale=0.85)}, 130,
                  195, 0.9, {"eyes": (6, -2)})


_MONSTERS = [slime, shroomling, goblin, bat, boar, bone_archer, wisp, scarab, imp, golem, snapbloom, cultist]
_BOSSES = [slime_king, treant, pharaoh, yeti, dragon, lich]


def roster(elements):
    """Every enemy by its id."""
    kinds = [(first + 10 * i, kind) for first, family in ((1010, _MONSTERS), (2010, _BOSSES))
             for i, kind in enumerate(family)]
    return {base + number: kind(element) for base, kind in kinds for number, element in elements.items()} | {
        3001: mimic(), 3002: star_sprite()}
