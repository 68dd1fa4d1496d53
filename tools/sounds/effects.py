"""The sound effects. Those that battle repeats every second are the shortest and the quietest."""

from synth import bell, drum, glide, harp, hiss, horn, mix, shaped


def run_of(instrument, notes, gap, seconds):
    return mix(*((place * gap, 1, instrument(note, seconds)) for place, note in enumerate(notes)))


def whoosh(start, end, seconds):
    return shaped(hiss(start, end, seconds), seconds / 4, 2.5 / seconds)


def blip(start, end, seconds):
    return shaped(glide(start, end, seconds), 0.003, 3 / seconds)


def impact(body):
    return mix((0, 0.7, drum()), (0, 1, body))


def all_effects():
    """By name: the peak level, and the samples."""
    bubbles = [(place * 0.06, 0.5, blip(pitch, pitch * 2, 0.08)) for place, pitch in enumerate((300, 420, 360, 520))]
    return {
        "btn_click": (0.3, blip(620, 900, 0.06)),
        "btn_level_up": (0.35, run_of(bell, (79, 86), 0.05, 0.22)),
        "effect_reward": (0.45, run_of(bell, (72, 76, 79, 84), 0.07, 0.6)),
        "effect_summon": (0.45, mix((0, 0.6, whoosh(400, 3000, 0.6)), (0.1, 1, run_of(harp, (67, 72, 74, 79, 84, 86), 0.06, 0.7)))),
        "effect_clear": (0.5, mix((0, 1, run_of(horn, (60, 64, 67), 0.12, 0.2)), (0.36, 0.6, run_of(horn, (64, 67, 72), 0, 0.8)))),
        "effect_fail": (0.4, run_of(harp, (67, 63, 60, 55), 0.18, 0.8)),
        "effect_boss_siren": (0.45, mix(*((at, 1, impact(run_of(horn, (45, 52), 0, 0.5))) for at in (0, 0.6)), (1.2, 1, impact(run_of(horn, (46, 53), 0, 0.9))))),
        "effect_link": (0.35, mix((0, 0.6, whoosh(300, 2000, 0.35)), (0.1, 1, run_of(bell, (74, 81), 0.08, 0.4)))),
        "effect_portal": (0.3, mix((0, 1, whoosh(200, 1200, 0.7)), (0, 0.3, shaped(glide(220, 660, 0.7), 0.2, 3)))),
        "attack_swing": (0.2, mix((0, 1, whoosh(1800, 500, 0.13)), (0.03, 0.5, blip(200, 90, 0.08)))),
        "attack_thud": (0.13, blip(170, 70, 0.1)),
        "attack_arrow": (0.13, mix((0, 0.6, harp(55, 0.12)), (0, 1, whoosh(2600, 1200, 0.12)))),
        "attack_magic": (0.12, blip(760, 320, 0.15)),
        "skill_light": (0.32, impact(mix((0, 1, whoosh(2400, 600, 0.3)), (0.02, 0.3, run_of(bell, (84, 91), 0.05, 0.4))))),
        "skill_fire": (0.34, impact(whoosh(900, 180, 0.55))),
        "skill_water": (0.3, mix((0, 1, whoosh(500, 1500, 0.45)), *bubbles)),
        "skill_nature": (0.3, mix((0, 1, whoosh(2200, 900, 0.45)), (0, 0.5, run_of(harp, (62, 69, 74), 0.05, 0.35)))),
        "skill_thunder": (0.34, impact(mix((0, 1, shaped(hiss(3000, 800, 0.12), 0.002, 20)), (0.05, 1, whoosh(260, 70, 0.6))))),
    }
