"""Writes the skeleton and the portrait of every unit."""

import monsters
import rigs
import weapons
from drawing import Art, glow, group, line, solid
from heroes import LINK_HEROES, MAIN_HERO
from motifs import emblem, jewel, orb, sparkle
from outlines import box, oval, polygon
from palette import CREAM, ELEMENTS, FIRE, GOLD, GRADES, ICE, INK, RED, STONE, TEAL, WOOD, darker, lighter
from skeleton import Figure

MAIN_HERO_ID = 1
SCROLL_ID = 10
SHIELDED_TINT = "#8f84b8"
ENEMIES = monsters.roster(ELEMENTS)


def scroll():
    roller = solid(box(-10, -50, 20, 100, 8), CREAM) + orb(0, -56, 10, GOLD) + orb(0, 56, 10, GOLD)
    return (solid("M-56 -42 Q0 -32 56 -42 L56 42 Q0 52 -56 42Z", CREAM) + line(oval(0, 4, 29), RED, 4)
            + emblem(FIRE).at(0, 4, 0.42) + line("M-42 -22 L-42 30 M42 -22 L42 30", WOOD, 3)
            + roller.at(60, 0).paired())


def _altar():
    stone = (solid(box(-86, -30, 172, 34, 8), darker(STONE, 0.15))
             + solid(polygon("-46 -84 46 -84 58 -28 -58 -28"), STONE)
             + solid(box(-68, -102, 136, 24, 8), lighter(STONE)) + line("M-60 -82 L60 -82", GOLD, 4)
             + jewel(0, -54, 16, TEAL))
    parts = {"aura": glow(0, 0, 130, ICE) + group(sparkle(x, y, 12) for x, y in ((-88, -50), (92, -20), (40, -84))),
             "altar": stone, "relic": scroll(),
             "cracks": line("M-30 -100 L-22 -76 L-36 -60 L-28 -34 M44 -28 L34 -14 L46 2 M30 -80 L38 -62", INK, 4)}
    return Figure(rigs.RELIC, parts, 170, 250)


def portrait(figure):
    """The head and what sits on it; beasts and brutes are shown whole."""
    if "hair" not in figure.parts:
        return figure.picture()
    without_halo = Art(shape for shape in figure.parts["hair"] if shape.outlined)
    return figure._replace(parts=figure.parts | {"hair": without_halo}).picture({"hair", "head", "eyes"})


def _weapon_skins(output):
    swords = {100 + grade * 10 + step: weapons.sword(grade, step) for grade in GRADES for step in range(1, 5)}
    swords |= dict.fromkeys((0, 1), weapons.sword(blade=lighter(WOOD)))
    return {f"e_icon_{index}": {"parts": {"weapon": output.part(f"swords/{index}", sword.contoured())}}
            for index, sword in swords.items()}


def write(output):
    for rig in rigs.ALL:
        output.rig(rig)
    for unit, figure in ({MAIN_HERO_ID: MAIN_HERO, SCROLL_ID: _altar()} | LINK_HEROES | ENEMIES).items():
        skins = {"black": {"tint": SHIELDED_TINT}} | (_weapon_skins(output) if unit == MAIN_HERO_ID else {})
        output.figure(unit, figure, skins)
        face = portrait(figure).fitted(156)
        output.sprite(f"character/c_icon_2_{unit}_s", face, (-80, -80, 80, 80))
        if unit == MAIN_HERO_ID or unit in LINK_HEROES:
            output.sprite(f"ui/common_icon_{unit}", face, (-80, -80, 80, 80))
