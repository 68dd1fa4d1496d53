"""A small synthesiser. A sound is a list of samples; pitches are MIDI note numbers."""

import cmath
import math
import random
import wave
from array import array
from functools import cache
from itertools import accumulate, repeat
from operator import add, mul

RATE = 22050


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def powers(first, ratio, count):
    return accumulate(repeat(ratio, count - 1), mul, initial=first)


def shaped(samples, attack, decay, release=0.02):
    """Fades in, dies away at `decay` per second, and fades out so that the end never clicks."""
    samples = list(map(mul, samples, powers(1, math.exp(-decay / RATE), len(samples))))
    rise, fall = int(attack * RATE), int(release * RATE)
    for i in range(rise):
        samples[i] *= i / rise
    for i in range(fall):
        samples[-1 - i] *= i / fall
    return samples


def tone(note, seconds, partials):
    """Sums (multiple of the pitch, level, decay per second) partials, each a point spiralling in the complex plane."""
    count = int(seconds * RATE)
    points = repeat(0, count)
    for multiple, level, decay in partials:
        frequency = hertz(note) * multiple
        if frequency < RATE / 2:
            points = map(add, points, powers(level, cmath.exp(complex(-decay, math.tau * frequency) / RATE), count))
    return [point.imag for point in points]


def glide(start, end, seconds):
    """A sine that slides between two frequencies."""
    count, phase, samples = int(seconds * RATE), 0.0, []
    for i in range(count):
        phase += math.tau * start * (end / start) ** (i / count) / RATE
        samples.append(math.sin(phase))
    return samples


def hiss(start, end, seconds):
    """Noise through a band-pass filter that slides between two frequencies; the same on every build."""
    source, count = random.Random(1), int(seconds * RATE)
    low = band = 0.0
    samples = []
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - 0.7 * band)
        samples.append(band)
    return scaled(samples, 1 / max(map(abs, samples)))


def scaled(samples, gain):
    return samples if gain == 1 else [sample * gain for sample in samples]


def mix(*layers):
    """Sums (start in seconds, gain, samples) layers."""
    track = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        span = slice(int(start * RATE), int(start * RATE) + len(samples))
        track[span] = map(add, track[span], scaled(samples, gain))
    return track


@cache
def harp(note, seconds=1.0):
    return shaped(tone(note, seconds, ((1, 1, 0), (2, 0.4, 4), (3, 0.15, 9))), 0.004, 4, 0.1)


@cache
def bell(note, seconds=1.4):
    return shaped(tone(note, seconds, ((1, 1, 0), (2, 0.2, 3), (4, 0.1, 10))), 0.003, 4 / seconds, seconds / 5)


@cache
def flute(note, seconds):
    return shaped(tone(note, seconds, ((1, 1, 0), (2, 0.2, 0), (3, 0.07, 2))), 0.05, 0.7, 0.12)


@cache
def horn(note, seconds):
    return shaped(tone(note, seconds, ((1, 1, 0), (2, 0.6, 0.5), (3, 0.35, 1), (4, 0.15, 2))), 0.04, 0.8, 0.1)


@cache
def pad(note, seconds):
    return shaped(tone(note, seconds, ((0.998, 1, 0), (1.003, 0.6, 0))), seconds / 4, 0, seconds / 3)


@cache
def drum():
    return shaped(glide(140, 50, 0.22), 0.002, 14)


def write_wav(path, samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", [round(sample * gain) for sample in samples]).tobytes())
