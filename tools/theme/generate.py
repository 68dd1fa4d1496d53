"""Draws the theme's frames, buttons and bars, which come in families of colours, into the given folder."""

import math
import sys
from pathlib import Path

from drawing import Drawing, darker, lighter

INK = "#110b29"
WHITE = "#ffffff"
GOLD = "#ffc230"

# The lit top and the shaded bottom of each family.
HUES = {
    "gold": ("#ffe066", "#f7960f"),
    "blue": ("#62c4ff", "#2a6be6"),
    "green": ("#95ea58", "#28a73c"),
    "red": ("#ff8374", "#dc2b4b"),
    "purple": ("#d58cff", "#853ce6"),
    "teal": ("#5df0d4", "#109fb0"),
    "indigo": ("#7268d8", "#443a9f"),
    "grey": ("#9c99b3", "#676483"),
}

# From no grade, through N, R, S, SR and U, to UR.
GRADES = ["#5a51a8", "#98a3b8", "#4fcb5a", "#3d9bff", "#b45cff", "#ffb02a", "#ff4760"]
GRADE_NAMES = ["N", "R", "S", "SR", "U", "UR"]
LETTERS = {
    "N": "M0 22V0L15 22V0",
    "R": "M0 22V0H7Q15 0 15 6.5Q15 13 7 13H0M8 13L15 22",
    "S": "M14 2Q11 0 7.5 0Q0.5 0 0.5 5.5Q0.5 9.5 7.5 11Q14.5 12.5 14.5 16.5Q14.5 22 7 22Q3 22 0 19.5",
    "U": "M0 0V14Q0 22 7.5 22Q15 22 15 14V0",
}

# The top, the bottom and the rim of the panels that are drawn under more than one name.
CARD = ("#544aad", "#3f3691", "#a499f7")
GOLD_CARD = ("#d9922b", "#96501f", "#ffe08a")
DARK_PANEL = ("#261f5c", "#1a1444", "#544aa8")
LIT_TAB = ("#ffdb5e", "#f49a16", "#fff8d0")


def button(top, bottom, width=96, height=84, radius=22, sliced=True):
    """A glossy face standing on a darker lip."""
    art = Drawing(width, height, (26, 26, 26, 32) if sliced else None)
    art.box(0, radius, INK, top=4, opacity=0.4)
    art.box(0, radius, INK, bottom=3)
    art.box(3, radius - 3, darker(bottom, 0.42), bottom=3)
    art.box(3, radius - 3, art.vertical(3, height, (0, lighter(top, 0.7)), (0.5, top), (1, bottom)), bottom=10)
    art.box(5.5, radius - 5, art.vertical(6, height - 14, (0, top), (1, bottom)), top=0.5, bottom=9)
    gloss = art.vertical(8, height / 2, (0, WHITE, 0.36), (1, WHITE, 0.04))
    art.box(9, radius - 8, gloss, bottom=height / 2 - 6)
    if sliced:
        art.path("M12 20Q13 13 20 12", "none", stroke=WHITE, stroke_width=3.5, opacity=0.8)
    return art


def bar(top, bottom):
    art = Drawing(48, 24, (10, 0, 10, 0))
    art.box(0, 9, art.vertical(0, 24, (0, top), (0.75, bottom), (1, darker(bottom, 0.25))))
    art.rect(4, 2.5, 40, 7, 3.5, WHITE, opacity=0.38)
    return art


def panel(top, bottom, rim, radius=22):
    """A raised slab: an ink outline, a rim lit from above, and a face."""
    art = Drawing(96, 96, radius + 6)
    art.box(0, radius, INK, top=3, opacity=0.35)
    art.box(0, radius, INK, bottom=2)
    art.box(2.5, radius - 2, art.vertical(0, 96, (0, rim), (0.3, lighter(top, 0.08)), (1, darker(bottom, 0.3))), bottom=2)
    art.box(4.5, radius - 4, art.vertical(0, 96, (0, top), (1, bottom)), top=0.5, bottom=4)
    return art


def well(floor, edge, width=72, height=72, radius=18, border=24):
    """A hollow: shadowed under its upper edge, catching the light on its lower one."""
    art = Drawing(width, height, border)
    art.box(0, radius, edge, top=2, opacity=0.55)
    art.box(0, radius, INK, bottom=2)
    art.box(2, radius - 2, art.vertical(2, min(20, height / 2), (0, darker(floor, 0.75)), (1, floor)), bottom=2)
    return art


def field():
    """A well with a light rim, which marks it as something to tap."""
    art = well("#151037", "#a79bff")
    art.box(3, 15, "none", bottom=2, stroke="#7a6ce0", stroke_width=2)
    return art


def window():
    art = Drawing(160, 200, 52)
    art.box(0, 38, INK)
    art.box(3.5, 35, art.vertical(0, 200, (0, "#b9adff"), (0.2, "#7a6ce0"), (0.8, "#5548b8"), (1, "#332a80")))
    art.box(6, 32, art.vertical(0, 200, (0, "#7f71e6"), (1, "#473ba3")), bottom=2)
    art.box(11, 28, "#191242", bottom=2)
    art.box(13, 26, art.vertical(0, 200, (0, "#3b3288"), (0.25, "#322a78"), (1, "#231c5a")), bottom=2)
    art.box(14, 25, "none", bottom=2, stroke=WHITE, stroke_width=1.5, opacity=0.08)
    for x, turn in ((0, 1), (160, -1)):
        corner = f"M{x + 4 * turn} 152v10q0 34 {34 * turn} 34h{10 * turn}l{-6 * turn} -12h{-4 * turn}q{-22 * turn} 0 {-22 * turn} -22v-4z"
        art.path(corner, art.vertical(150, 198, (0, "#ffe89a"), (1, "#e08a12")), stroke=INK, stroke_width=3)
    return art


def page():
    """Rounded above and open below, where it meets the bottom menu."""
    art = Drawing(160, 200, (48, 56, 48, 8))
    art.box(0, 36, INK, bottom=-60)
    art.box(3, 33, art.vertical(0, 56, (0, "#fff0b0"), (0.15, GOLD), (0.6, "#b06a18"), (1, "#5548b8")), bottom=-60)
    art.box(6, 30, "#191242", top=3, bottom=-60)
    art.box(7.5, 29, art.vertical(0, 200, (0, "#463c9c"), (0.27, "#312976"), (1, "#211a55")), top=4, bottom=-60)
    return art


def ribbon(top, bottom):
    art = Drawing(260, 88, (76, 0, 76, 0))
    for x, turn in ((0, 1), (260, -1)):
        tail = f"M{x + 3 * turn} 24h{58 * turn}v60h{-58 * turn}l{18 * turn} -30z"
        art.path(tail, art.vertical(24, 84, (0, darker(top, 0.3)), (1, darker(bottom, 0.4))), stroke=INK, stroke_width=4)
        art.path(f"M{x + 38 * turn} 70h{23 * turn}v14z", darker(bottom, 0.72), stroke=INK, stroke_width=3)
    art.rect(34, 0, 192, 74, 14, INK)
    art.rect(37.5, 3.5, 185, 67, 11, art.vertical(3, 70, (0, "#fff3b8"), (0.5, GOLD), (1, "#c9740e")))
    art.rect(41, 7.5, 178, 58, 8, darker(bottom, 0.55))
    art.rect(42.5, 9, 175, 55, 7, art.vertical(9, 64, (0, top), (1, bottom)))
    art.rect(46, 11.5, 168, 23, 5, art.vertical(11, 35, (0, WHITE, 0.3), (1, WHITE, 0.05)))
    return art


def strip():
    """A full-width band, for the top and bottom menus."""
    art = Drawing(32, 96, (4, 12, 4, 12))
    art.box(0, 0, INK)
    art.rect(0, 3, 32, 90, 0, art.vertical(3, 93, (0, "#9a8df2"), (0.04, "#453b9a"), (0.96, "#1f1850"), (1, "#4a3fa3")))
    return art


def spokes(x, y, radius, count):
    """The outline of `count` wedges fanning out from a point."""
    def point(step):
        angle = math.pi * (step - 0.5) / count
        return f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}"
    return "".join(f"M{x} {y}L{point(2 * i)}L{point(2 * i + 1)}z" for i in range(count))


def rays():
    art = Drawing(256, 256)
    art.soft = True
    art.path(spokes(128, 128, 128, 12), art.radial(128, 128, 126, (0, WHITE, 0.95), (0.45, WHITE, 0.45), (1, WHITE, 0)))
    art.circle(128, 128, 80, art.radial(128, 128, 80, (0, WHITE, 0.8), (1, WHITE, 0)))
    return art


def grade_frame(color, art=None):
    """The rim alone, to lay over a portrait."""
    art = art or Drawing(112, 112, 28)
    art.box(4.5, 17, "none", stroke=INK, stroke_width=9)
    rim = art.vertical(0, 112, (0, lighter(color, 0.7)), (0.35, color), (1, darker(color, 0.25)))
    art.box(5, 16.5, "none", stroke=rim, stroke_width=4.5)
    art.path("M6 22Q6 6 22 5.5", "none", stroke=WHITE, stroke_width=2.5, opacity=0.75)
    return art


def grade(color, rank):
    """The backing of an icon. The rarer grades shine."""
    art = Drawing(112, 112, 28)
    art.box(4, 17, art.vertical(0, 112, (0, darker(color, 0.62)), (1, darker(color, 0.12))))
    art.box(4, 17, art.radial(56, 60, 50, (0, lighter(color, 0.45), 0.7), (1, color, 0)))
    if rank >= 4:
        art.path(spokes(56, 56, 50, 10), art.radial(56, 56, 50, (0, WHITE, 0.5), (1, WHITE, 0)))
    return grade_frame(color, art)


def grade_label(color, letters):
    """The grade's letters, slanted and outlined, centred on a canvas wide enough for two."""
    art = Drawing(64, 40)
    start = 36 - 12.5 * len(letters)
    strokes = [(INK, 12.5), (art.vertical(-2, 24, (0, WHITE), (0.4, lighter(color, 0.35)), (1, color)), 6.5)]
    for paint, width in strokes:
        for index, letter in enumerate(letters):
            placement = f"matrix(1 0 -0.16 1 {start + 25 * index + 2} 9)"
            art.path(LETTERS[letter], "none", stroke=paint, stroke_width=width, transform=placement)
    return art


def named_by_the_game():
    """The sprites that the game's code asks for by name."""
    for rank, color in enumerate(GRADES):
        yield f"common_grade_{rank}_s", grade(color, rank)
        yield f"common_grade_{rank}_s_f", grade_frame(color)
        yield f"common_Equip_Grade_0{rank}", grade(color, rank)
    for rank, letters in enumerate(GRADE_NAMES, start=1):
        yield f"common_grade_label_{rank}", grade_label(GRADES[rank], letters)
        yield f"common_linkgrade_{rank}", grade_label(GRADES[rank], letters)
    yield "common_cash_bg2", grade(GRADES[0], 0)
    yield "common_small_bg_1", panel(*CARD, radius=18)
    yield "common_small_bg_2", panel(*GOLD_CARD, radius=18)
    yield "common_small_bg_3", panel("#a8407e", "#63308f", "#ffb0e0", radius=18)
    yield "common_tap_bg_2", panel(*DARK_PANEL)
    yield "common_tap_bg_event_2", panel(*LIT_TAB, radius=18)


def drawings():
    yield from named_by_the_game()
    for name, (top, bottom) in HUES.items():
        yield f"button_{name}", button(top, bottom)
        yield f"round_{name}", button(top, bottom, width=76, height=80, radius=38, sliced=False)
        yield f"bar_{name}", bar(top, bottom)
    yield "bar_white", bar(WHITE, "#c8c8d4")
    for name in ("purple", "red", "blue", "green"):
        top, bottom = HUES[name]
        yield f"ribbon_{name}", ribbon(darker(top, 0.15), darker(bottom, 0.15))
    for rank, color in enumerate(GRADES):
        yield f"grade_{rank}", grade(color, rank)
        yield f"grade_frame_{rank}", grade_frame(color)
    yield "panel", panel("#3d3489", "#2b2369", "#8a7de8")
    yield "panel_dark", panel(*DARK_PANEL)
    yield "card", panel(*CARD, radius=18)
    yield "card_gold", panel(*GOLD_CARD, radius=18)
    yield "card_white", panel("#e4e4ec", "#a9a9bb", WHITE, radius=18)
    yield "tab_on", panel(*LIT_TAB, radius=18)
    yield "tab_off", panel("#3e3589", "#2e266e", "#6a5ec4", radius=18)
    yield "well", well("#1b1547", "#6f63cc")
    yield "field", field()
    yield "track", well("#1b1547", "#6f63cc", width=48, height=32, radius=13, border=(14, 0, 14, 0))
    yield "switch_off", well("#2a2360", "#6f63cc", width=96, height=50, radius=24, border=None)
    yield "switch_on", well("#45c44a", "#6f63cc", width=96, height=50, radius=24, border=None)
    yield "window", window()
    yield "page", page()
    yield "strip", strip()
    yield "rays", rays()


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, art in drawings():
        (folder / f"{name}.svg").write_text(art.svg())


if __name__ == "__main__":
    main()
