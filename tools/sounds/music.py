"""The music: loops of sixteen bars, in which a tune is played once by each of two instruments."""

from operator import add
from typing import Callable, NamedTuple

from synth import RATE, bell, drum, flute, harp, horn, mix, pad, scaled

MAJOR, DORIAN, MINOR = (0, 2, 4, 5, 7, 9, 11), (0, 2, 3, 5, 7, 9, 10), (0, 2, 3, 5, 7, 8, 10)
EIGHTHS = 8
ARPEGGIO = (0, 4, 7, 9, 7, 4, 2, 4)
ECHOES = ((0.19, 0.22), (0.41, 0.14))


class Piece(NamedTuple):
    key: int
    scale: tuple
    tempo: int
    chords: str  # a scale degree for each bar
    tune: str  # a character for each eighth: a degree from 1 to 9, "-" to hold, "." to rest
    leads: tuple[Callable, Callable]
    drum_beats: tuple = ()


def chime(note, _seconds):
    return bell(note)


PIECES = {
    "bgm_field": Piece(60, MAJOR, 96, "15641451", "3-5-8-5- 7-5-2--- 3-6-8-76 6---4-.. 5-3-1-35 6-8-6-4- 5-2-7-9- 8-----..", (flute, chime)),
    "bgm_forest": Piece(62, DORIAN, 80, "14173471", "5---3-45 6---4--- 5-8-7-5- 4---2-.. 3-5-7--- 8-6-4-6- 7-4-2-4- 1-----..", (chime, flute)),
    "bgm_dungeon": Piece(57, MINOR, 88, "16471651", "1---5--- 6---3-.. 4-6-8-6- 7---4-.. 8-7-5-3- 6---8--- 7-5-2-5- 1-----..", (chime, flute), (0,)),
    "bgm_boss": Piece(52, MINOR, 128, "11671465", "1-1-5--4 5-3-1-.. 6-6-8--6 7-4-2-.. 8-8-7-5- 6-4-6-8- 8-6-3-6- 5---7-..", (horn, flute), (0, 3, 4, 6)),
}


def pitch(piece, degree):
    octave, step = divmod(degree, len(piece.scale))
    return piece.key + 12 * octave + piece.scale[step]


def accompaniment(piece, chord, eighth):
    """One bar's layers."""
    bar = EIGHTHS * eighth
    for interval in (0, 2, 4):
        yield 0, 0.08, pad(pitch(piece, chord + interval), bar * 1.25)
    for start in (0, bar / 2):
        yield start, 0.35, harp(pitch(piece, chord) - 12 - (12 if pitch(piece, chord) > 62 else 0))
    for place, interval in enumerate(ARPEGGIO):
        yield place * eighth, 0.1 if place % 2 else 0.14, harp(pitch(piece, chord + interval) - 12)
    for place in piece.drum_beats:
        yield place * eighth, 0.4, drum()


def melody(piece, lead, eighth):
    marks = piece.tune.replace(" ", "")
    for place, mark in enumerate(marks):
        if mark.isdigit():
            rest = marks[place + 1 :]
            held = 1 + len(rest) - len(rest.lstrip("-"))
            yield place * eighth, 0.26, lead(pitch(piece, int(mark) - 1) + 12, held * eighth)


def looped(samples, length):
    """Folds what rings past the end onto the start and echoes round the join, so that the loop has no seam."""
    loop, tail = samples[:length], samples[length:]
    loop[: len(tail)] = map(add, loop, tail)
    for seconds, gain in ECHOES:
        delay = int(seconds * RATE)
        loop = list(map(add, loop, scaled(loop[-delay:] + loop[:-delay], gain)))
    return loop


def render(piece):
    eighth = 30 / piece.tempo
    bar = EIGHTHS * eighth
    verse = bar * len(piece.chords)
    bars = {chord: mix(*accompaniment(piece, int(chord) - 1, eighth)) for chord in set(piece.chords)}
    layers = [(number * bar, 1, bars[chord]) for number, chord in enumerate(piece.chords * len(piece.leads))]
    layers += [(number * verse, 1, mix(*melody(piece, lead, eighth))) for number, lead in enumerate(piece.leads)]
    return looped(mix(*layers), int(verse * len(piece.leads) * RATE))
