"""Writes each glyph of an icon set as a white SVG of its own, so that the game reads only those it shows."""

import json
import sys
from pathlib import Path

TEMPLATE = '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 512 512" fill="#fff">{}</svg>\n'


def main(icon_set, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, icon in json.loads(icon_set.read_text(encoding="utf-8"))["icons"].items():
        # Without a fill of its own, a shape takes that of whatever embeds it.
        shapes = icon["body"].replace(' fill="currentColor"', "")
        (folder / f"{name}.svg").write_text(TEMPLATE.format(shapes), encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
