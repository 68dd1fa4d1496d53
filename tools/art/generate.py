"""Draws the game's characters, effects, maps and icons. Usage: generate.py OUTPUT_FOLDER"""

import sys

import effects
import hud
import icons
import maps
import scenes
import units
from skeleton import Output


def main():
    output = Output(sys.argv[1])
    for chapter in (units, effects, maps, icons, hud, scenes):
        chapter.write(output)


if __name__ == "__main__":
    main()
