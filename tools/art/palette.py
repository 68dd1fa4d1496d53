"""The colours that the whole game shares."""

from typing import NamedTuple

INK = "#2a1838"
WHITE = "#ffffff"
CREAM = "#fff3d6"
GOLD = "#ffc93c"
STEEL = "#ccd8ea"
IRON = "#7f8aa6"
COAL = "#484262"
WOOD = "#b0733f"
LEATHER = "#7d4a32"
BONE = "#f3ead2"
STONE = "#a3a2b8"
RED = "#e8453f"
ORANGE = "#ff8a2e"
PINK = "#ff8fb8"
PURPLE = "#9a5ae8"
BLUE = "#3f86ee"
NAVY = "#34418f"
ICE = "#a8ecff"
TEAL = "#2fc4b8"
GREEN = "#5fc24a"
MOSS = "#3c8a48"


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    ends = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in ends)


def darker(color, amount=0.26):
    """Shadows lean towards violet, which keeps them from looking muddy."""
    return mix(color, "#40205c", amount)


def lighter(color, amount=0.3):
    return mix(color, "#fffbea", amount)


class Element(NamedTuple):
    name: str
    main: str
    light: str
    dark: str


FIRE = Element("fire", "#ff6238", "#ffd24a", "#b82c3c")
WATER = Element("water", "#3fb0ff", "#c4f4ff", "#2f5fcc")
NATURE = Element("nature", "#72d244", "#e4fa8c", "#2f8a4a")
THUNDER = Element("thunder", "#ac72ff", "#fff06a", "#5f3cbc")
LIGHT = Element("light", "#ffc93c", "#fffbe0", "#e8862a")

ELEMENTS = {1: FIRE, 2: WATER, 3: NATURE, 4: THUNDER}
GRADES = {1: "#aab2c4", 2: "#62cc5a", 3: "#48a4ff", 4: "#b46cff", 5: "#ffb02e", 6: "#ff4f66"}
