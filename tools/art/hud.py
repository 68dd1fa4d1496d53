"""The pictures on the battle HUD's buttons, each about 100 pixels across."""

import goods
import signs
from drawing import flat, group, inked, line, rod, solid
from motifs import BOLT, flame, sparkle
from outlines import box, oval, polar, polygon, star
from palette import BLUE, COAL, CREAM, GOLD, GREEN, ICE, INK, IRON, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD

_DIGITS = ["M0 -30 C26 -30 26 30 0 30 C-26 30 -26 -30 0 -30Z", "M-12 -18 L4 -30 L4 30",
           "M-17 -17 C-12 -38 26 -34 16 -8 L-17 30 L19 30", "M-16 -24 C14 -42 30 -6 -2 -2 C34 0 16 44 -18 24",
           "M10 30 L10 -30 L-20 14 L22 14", "M16 -30 L-12 -30 L-15 -3 C30 -16 26 44 -18 25"]


def _calendar(color, mark):
    return (solid(box(-44, -38, 88, 84, 12), CREAM) + solid(box(-44, -38, 88, 26, 10), color)
            + rod("M-22 -48 L-22 -30 M22 -48 L22 -30", STEEL, 8) + mark)


def _screen(color):
    return solid(box(-48, -36, 96, 72, 16), color) + inked(polygon("-13 -20 23 0 -13 20"), WHITE)


def _cog():
    teeth = group(inked(box(-11, -50, 22, 24, 5), STEEL).at(turn=turn) for turn in range(0, 360, 45))
    return teeth + solid(oval(0, 0, 37), STEEL) + inked(oval(0, 0, 15), COAL)


def _cycle(color):
    (x, y), head = polar(36, 160), polygon("-54 -4 -16 -4 -36 22")
    return group((rod(f"M30 -22 C14 -48 -28 -44 {x:.0f} {-abs(y):.0f}", color, 12) + inked(head, color)).at(turn=turn)
                 for turn in (0, 180))


_TROPHY = (rod("M-26 -32 C-62 -36 -52 4 -18 6", GOLD, 7).paired() + solid(box(-7, 8, 14, 26), GOLD)
           + solid("M-32 -46 L32 -46 C34 0 18 16 0 16 C-18 16 -34 0 -32 -46Z", GOLD)
           + solid(box(-26, 30, 52, 18, 5), WOOD) + flat(star(0, -18, 16, 7), CREAM))
_MAP = (solid(polygon("-48 -30 -16 -40 16 -30 48 -40 48 32 16 42 -16 32 -48 42"), CREAM)
        + flat(polygon("-16 -38 16 -28 16 40 -16 30"), WOOD, 0.25) + line("M-34 24 Q-22 -6 -4 10 Q12 22 22 2", GREEN, 7)
        + solid("M24 4 C-4 -26 8 -50 24 -50 C40 -50 52 -26 24 4Z", RED) + flat(oval(24, -32, 7), WHITE))
_PAD = (solid("M-28 -30 L28 -30 C52 -30 62 34 42 34 C30 34 28 16 16 16 L-16 16 C-28 16 -30 34 -42 34 "
              "C-62 34 -52 -30 -28 -30Z", TEAL) + line("M-37 -7 L-15 -7 M-26 -18 L-26 4", WHITE, 7)
        + inked(oval(19, -2, 7), GOLD) + inked(oval(33, -13, 7), RED))

BUTTONS = {
    "stage": _MAP,
    "quest": solid(box(-36, -46, 72, 94, 8), WOOD) + inked(box(-27, -34, 54, 72, 3), CREAM)
    + inked(box(-16, -52, 32, 20, 6), STEEL) + rod("M-14 4 L-3 17 L17 -12", GREEN, 9),
    "mail": solid(box(-50, -34, 100, 70, 9), CREAM) + line("M-46 -29 L0 8 L46 -29", INK, 4) + solid(oval(0, 8, 13), RED),
    "attendance": _calendar(RED, rod("M-18 16 L-4 30 L20 2", GREEN, 10)),
    "first_days": _calendar(PURPLE, solid(star(0, 18, 26, 12), GOLD)),
    "ranking": _TROPHY,
    "option": _cog(),
    "games": _PAD,
    "saving": signs.MOON,
    "shop": goods.gift(PINK),
    "trade": goods.bread().at(-10, -16, 0.85) + goods.cheese().at(14, 22, 0.72),
    "repeat": _cycle(WHITE),
    "power": signs.SWORDS,
    "boss": signs.BOSS,
    "link": signs.LINK,
    "timer": signs.HOURGLASS,
    "chat": solid("M-30 -38 L30 -38 Q48 -38 48 -20 L48 6 Q48 24 30 24 L-4 24 L-30 44 L-26 24 Q-48 24 -48 6 L-48 -20 "
                  "Q-48 -38 -30 -38Z", WHITE) + group(flat(oval(x, -7, 7), IRON) for x in (-23, 0, 23)),
}

# Those that code asks the interface atlas for.
NAMED = {
    "common_gold": goods.coin(),
    "common_gold_02": goods.heap(goods.coin(), 2),
    "common_icon_exp": goods.experience(),
    "common_freecash": goods.sapphire(),
    "common_icon_ad_1": _screen(BLUE) + signs.UP.at(38, 26, 0.5),
    "common_icon_ad_event_2": _screen(ORANGE) + solid(BOLT, GOLD).at(38, 22, 0.62) + sparkle(-42, -36, 18, ICE),
    "common_icon_event_2_2": goods.coin() + signs.DOWN.at(31, 30, 0.55),
    "common_icon_event_3_3": flame(),
}


def write(output):
    for name, art in BUTTONS.items():
        output.icon(f"ui/hud_{name}", art, 96)
    for name, art in NAMED.items():
        output.icon(f"ui/{name}", art, 96)
    for count, digit in enumerate(_DIGITS):
        times = rod("M-46 0 L-22 26 M-22 0 L-46 26", WHITE, 10)
        output.sprite(f"ui/Boss_Hp_Count_0{count}", (times + rod(digit, GOLD, 14).at(18)).contoured(6), (-64, -48, 64, 48))
