"""Bodies for the two-legged rigs. A torso's origin is the hip, a limb's is the joint it hangs from."""

from drawing import NOTHING, fade, flat, group, line, rod, solid
from motifs import feathered_wing, jewel, leather_wing
from outlines import box, cloud, leaf, oval, tufts
from palette import CREAM, GOLD, LEATHER, WHITE, darker, lighter
from skeleton import Figure

TORSO = "M-22 -58 Q-36 -50 -33 -16 L-38 12 Q0 24 38 12 L33 -16 Q36 -50 22 -58Z"


def belt(color=LEATHER, buckle=GOLD):
    return solid("M-34 -16 Q0 -9 34 -16 L35 -4 Q0 4 -35 -4Z", color) + solid(box(0, -15, 17, 17, 4), buckle)


def tunic(color, trim=CREAM):
    return solid(TORSO, color) + line("M-33 9 Q0 19 33 9", trim, 4) + line("M-10 -52 L8 -32 L22 -52", trim, 5) + belt()


def robe(color, trim=GOLD):
    return (solid("M-22 -58 Q-34 -50 -31 -20 Q-40 8 -48 26 Q0 42 48 26 Q40 8 31 -20 Q34 -50 22 -58Z", color)
            + flat("M8 -14 L24 31 Q8 35 -8 33Z", lighter(color, 0.65)) + line("M-42 22 Q0 36 42 22", trim, 5)
            + line("M-12 -52 L8 -30 L24 -52", trim, 5) + rod("M-29 -17 Q0 -10 29 -17", trim, 6)
            + jewel(8, -14, 9, lighter(color, 0.4)))


def plate(color, trim, gem):
    return (solid(TORSO, darker(color, 0.4)) + solid("M8 -8 L36 -12 L43 14 L16 20Z", color).paired()
            + solid("M-24 -58 Q-40 -40 -29 -16 Q4 -4 31 -16 Q42 -40 24 -58Z", color) + belt(trim, trim)
            + jewel(8, -33, 10, gem))


def scarf(color):
    return solid("M-34 -58 L36 -58 Q40 -40 8 -34 Q-36 -38 -34 -58Z", color)


def fur_collar(color=WHITE):
    return solid(cloud(0, -48, 40, 13, 9), color)


def cape(color, trim=None):
    art = solid("M22 0 L-22 -4 C-48 14 -62 50 -80 76 Q-60 92 -42 82 Q-20 96 0 84 Q16 88 30 78Z", color)
    return art + (line("M-72 75 Q-58 85 -42 76 Q-20 89 0 78", trim, 4) if trim else NOTHING)


def streamer(color):
    return solid("M0 0 Q-50 -6 -96 16 L-80 24 L-90 42 Q-46 18 0 16Z", color)


def bird_wings(color, tip):
    return feathered_wing(color, tip).at(16, 8).paired()


def bat_wings(color, bone):
    return leather_wing(color, bone).at(16, 0).paired()


def fairy_wings(color, tip):
    return (fade(leaf(10, 4, 104, 46, 0.45), color, tip, outlined=True)
            + fade(leaf(10, 0, 136, -96, 0.45), tip, color, outlined=True)
            + group(flat(oval(x, y, r), WHITE, 0.8) for x, y, r in ((104, -66, 9), (86, -40, 5), (78, 32, 6)))).paired()


def pauldron(color, trim=GOLD):
    return solid(tufts("-19 12 -12 -10 12 -10 19 12", 0.22), color) + line("M-15 10 Q0 15 15 10", trim, 3.5)


def swing_trail(color):
    return (flat("M10 -140 C190 -120 190 100 50 112 C140 60 130 -80 10 -140Z", color, 0.65)
            + flat("M40 -132 C186 -100 184 92 50 112 C160 66 156 -80 40 -132Z", WHITE, 0.95))


def dress(rig, head, eyes, body, weapon, sleeves, hands, boots, *, legs=None, hair=NOTHING, back=NOTHING, wings=NOTHING,
          shoulders=NOTHING, off_hand=NOTHING, trail=WHITE, scale=1):
    """A big-headed figure. `sleeves`, `hands`, `boots` and `legs` are colours; `hair` hangs behind the head."""
    arm = solid("M-10 -4 Q0 -14 10 -4 L12 30 L-12 30Z", sleeves) + shoulders
    hand = solid(oval(0, 37, 12), hands)
    leg = (solid(box(-11, -6, 22, 34, 8), legs or darker(boots, 0.4))
           + solid("M-13 18 L13 18 L13 28 Q25 30 24 44 L-13 44Z", boots)
           + solid(box(-15, 15, 30, 9, 4), lighter(boots, 0.2)))
    parts = {"wings": wings, "cape": back, "hair": hair.at(0, 84), "arm": arm, "leg": leg, "offleg": leg, "body": body,
             "head": head, "eyes": eyes, "weapon": weapon, "hand": hand,
             "offarm": arm + hand + off_hand.at(0, 30, 0.72, 22), "trail": swing_trail(trail)}
    return Figure(rig, parts, 140, 240, scale)
