"""Synthesises the sound effects and the music.

Usage: generate_sounds.py OUTPUT_DIR
"""

import sys
from pathlib import Path

import effects
import music
import synth

MUSIC_PEAK = 0.45


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, (peak, samples) in effects.all_effects().items():
        synth.write_wav(folder / f"{name}.wav", samples, peak)
    for name, piece in music.PIECES.items():
        synth.write_wav(folder / f"{name}.wav", music.render(piece), MUSIC_PEAK)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
