"""Synthesises the sound effects and the music.

Usage: generate_sounds.py OUTPUT_DIR
"""

import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import effects
import music
import synth

MUSIC_PEAK = 0.45


def write_effects(folder):
    for name, (peak, samples) in effects.all_effects().items():
        synth.write_wav(folder / f"{name}.wav", samples, peak)


def write_music(folder, name):
    synth.write_wav(folder / f"{name}.wav", music.render(music.PIECES[name]), MUSIC_PEAK)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(len(music.PIECES)) as pool:
        jobs = [pool.submit(write_music, folder, name) for name in music.PIECES]
        write_effects(folder)
        for job in jobs:
            job.result()


if __name__ == "__main__":
    main(Path(sys.argv[1]))
