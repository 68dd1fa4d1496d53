"""Skill effects for each element, the battle's other effect skeletons, and projectiles."""

import random

from drawing import fade, flat, glow, group, line, rod, solid
from motifs import EMBLEMS, FLAME, crystal, flame, rays, shine, sparkle
from outlines import leaf, oval, polar, polygon, ring_points, star, tufts
from palette import CREAM, ELEMENTS, FIRE, GOLD, ICE, LIGHT, NATURE, STEEL, THUNDER, WATER, WHITE, WOOD, lighter
from skeleton import Stage
from weapons import sword

CHEST_HEIGHT = 100


def mote(e):
    return (glow(0, 0, 44, e.main, 0.6) + flat(EMBLEMS[e], e.main).at(scale=0.56)
            + flat(EMBLEMS[e], e.light).at(0, 2, 0.36))


def ring(e):
    circle = oval(0, 0, 150)
    return (glow(0, 0, 170, e.main, 0.3) + line(circle, e.main, 26, 0.5) + line(circle, e.light, 12)
            + line(circle, WHITE, 4))


def crescent(e):
    return (flat("M-70 -190 C170 -150 170 150 -70 190 C50 100 50 -100 -70 -190Z", e.main, 0.85)
            + flat("M-50 -182 C156 -130 156 130 -50 182 C90 100 90 -100 -50 -182Z", e.light)
            + flat("M-30 -172 C148 -116 148 116 -30 172 C118 96 118 -96 -30 -172Z", WHITE))


def blast(e):
    spikes = tufts(ring_points(0, 0, (150, 74, 112, 70), 24), -0.08)
    return (glow(0, 0, 190, e.main) + flat(spikes, e.main) + flat(spikes, e.light).at(scale=0.74, turn=14)
            + flat(spikes, WHITE).at(scale=0.44))


def sigil(e):
    return (glow(0, 0, 180, e.main, 0.55) + line(oval(0, 0, 150), e.light, 7) + line(oval(0, 0, 122), e.light, 4)
            + line(star(0, 0, 122, 66, 6), WHITE, 4)
            + group(flat(oval(*polar(136, a), 6), WHITE) for a in range(0, 360, 30)))


def beam(main, light, width=60, height=300):
    """A column of light standing on the origin, soft on every side: a hard edge reads as a box laid over the battle."""
    return group(glow(0, -height / 2, width * share, color, alpha, height=height * 0.57)
                 for share, color, alpha in ((1, main, 0.8), (0.6, light, 0.9), (0.27, WHITE, 1)))


def spire(e):
    """What the element raises from the ground, standing on the origin."""
    if e is FIRE:
        return (flat(FLAME, e.dark).at(0, -96, 2.2) + flat(FLAME, e.main).at(0, -84, 1.9)
                + flat(FLAME, e.light).at(0, -54, 1.2))
    if e is WATER:
        return crystal(ICE).at(0, -104, 2.2)
    if e is NATURE:
        return (solid(leaf(6, -70, 66, -120), e.light) + solid(leaf(-10, -40, -70, -84), e.light)
                + solid("M-30 0 C-44 -70 10 -120 -8 -220 C50 -130 10 -70 30 0Z", e.main))
    if e is THUNDER:
        bolt = "M10 -300 L-26 -210 L24 -180 L-24 -96 L18 -76 L0 0"
        return line(bolt, e.main, 36, 0.6) + line(bolt, e.light, 16) + line(bolt, WHITE, 6)
    return glow(0, -100, 70, e.main, height=140) + sword(5, 3).at(0, -196, 1.5, 180)


def _pop(clip, bone, start, length, sizes, **motion):
    """Shows a piece from `start`, growing through the two `sizes` and moving as `motion` says, then fades it."""
    end = start + length
    clip.keys([start, start + 0.02, start + length * 0.5, end], "linear", **{f"{bone}_alpha": [0, 1, 1, 0]})
    clip.keys([start, end], "out", **{f"{bone}_{name}": list(values)
                                      for name, values in ({"size": sizes} | motion).items()})


def _scatter(stage, clip, art, start, reach, count=8, height=CHEST_HEIGHT):
    for i in range(count):
        x, y = polar(reach * (1 if i % 2 else 0.72), 20 + 360 * i / count)
        _pop(clip, stage.add(art, 0, -height), start, 0.42, (1.2, 0.5), x=(0, x), y=(0, y * 0.8),
             turn=(0, 50 - 25 * (i % 5)))


def _sprout(stage, clip, e, x, y, start, size=1.0):
    bone = stage.add(spire(e), x, y, -x / 16, size)
    clip.keys([start, start + 0.09, start + 0.16, start + 0.3, start + 0.44], "out smooth linear in",
              **{f"{bone}_tall": [0.1, 1.2, 1, 1, 0.5], f"{bone}_wide": [1.2, 0.9, 1, 1, 0.4],
                 f"{bone}_alpha": [0, 1, 1, 1, 0]})


def _slash(stage, e):
    clip = stage.clip("slash", 0.6)
    for start, turn in ((0, 40), (0.09, 140), (0.18, -10)):
        _pop(clip, stage.add(crescent(e), 0, -CHEST_HEIGHT, turn), start, 0.26, (0.6, 1.15), turn=(50, -30))
    _scatter(stage, clip, mote(e), 0.14, 220)


def _burst(stage, e):
    clip = stage.clip("burst", 0.6)
    _pop(clip, stage.add(ring(e), parent="floor"), 0, 0.5, (0.3, 1.9))
    _pop(clip, stage.add(blast(e), 0, -CHEST_HEIGHT), 0, 0.36, (0.3, 1.4), turn=(0, 20))
    _scatter(stage, clip, mote(e), 0.06, 290, 12)


def _nova(stage, e):
    clip = stage.clip("nova", 0.75)
    for start in (0, 0.14):
        _pop(clip, stage.add(ring(e), parent="floor"), start, 0.5, (0.2, 2.1))
    for x, y in sorted((polar(230, angle) for angle in range(0, 360, 36)), key=lambda point: point[1]):
        _sprout(stage, clip, e, x, y * 0.45, 0.1 + abs(x) / 2000, 0.6)


def _rain(stage, e):
    clip = stage.clip("rain", 0.9)
    comet = fade("M0 -260 L30 0 L-30 0Z", e.main, e.light, 0, 0.9) + mote(e).at(scale=1.7)
    _pop(clip, stage.add(sigil(e), parent="floor"), 0, 0.9, (1.4, 1.7), turn=(0, 60))
    for i, (x, y) in enumerate(((0, 0), (-150, -40), (140, 30), (-60, 60), (90, -60), (-180, 30), (30, 20))):
        start, bone = i * 0.07, stage.add(comet, x, y, 20)
        clip.keys([start, start + 0.04, start + 0.16, start + 0.17], "linear",
                  **{f"{bone}_x": [-200, -150, 0, 0], f"{bone}_y": [560, 420, 20, 20], f"{bone}_alpha": [0, 1, 1, 0]})
        _pop(clip, stage.add(blast(e), x, y - 20), start + 0.15, 0.26, (0.2, 0.65))


def _pillar(stage, e):
    clip = stage.clip("pillar", 0.8)
    _pop(clip, stage.add(sigil(e), parent="floor"), 0, 0.8, (0.8, 1.5), turn=(0, 120))
    _pop(clip, stage.add(beam(e.main, e.light)), 0.02, 0.6, (2.2, 2.2), wide=(2.6, 1.2))
    for x, y, start, size in ((-100, -10, 0.12, 0.8), (100, -10, 0.16, 0.8), (0, 20, 0.04, 1.4)):
        _sprout(stage, clip, e, x, y, start, size)
    for i, x in enumerate((-120, 70, -40, 130, 20, -90)):
        _pop(clip, stage.add(mote(e), x, -40), 0.1 + i * 0.04, 0.45, (1, 0.5), y=(0, 380))


def _vortex(stage, e):
    clip = stage.clip("vortex", 0.9)
    swirl = crescent(e).at(50, 0, 0.7) + crescent(e).at(-50, 0, 0.7, 180)
    for level in range(5):
        _pop(clip, stage.add(swirl, 0, -level * 150, level * 50, parent="floor"), level * 0.04, 0.72,
             (0.3, 0.8 + level * 0.2), turn=(0, 900))
    _scatter(stage, clip, mote(e), 0.2, 260, height=160)
    _scatter(stage, clip, mote(e), 0.45, 300, 6, 220)


SKILL_EFFECTS = {"slash": _slash, "burst": _burst, "nova": _nova, "rain": _rain, "pillar": _pillar, "vortex": _vortex}


def _hit(stage):
    clip = stage.clip("hit_effect", 0.45)
    _pop(clip, stage.add(blast(LIGHT)), 0, 0.18, (0.2, 0.55))
    _pop(clip, stage.add(flat(leaf(-130, 0, 130, 0, 0.09), WHITE), turn=35), 0, 0.22, (0.4, 1.1))
    _scatter(stage, clip, sparkle(0, 0, 18, LIGHT.light), 0, 110, 6, 0)


def _link(stage):
    for name, sizes, rise in (("link_effect_on", (1.2, 0.4), (0, 300)), ("link_effect_off", (0.4, 1.2), (260, 0))):
        clip = stage.clip(name, 0.45)
        _pop(clip, stage.add(sigil(WATER), parent="floor"), 0, 0.45, (0.7, 1), turn=(0, 140))
        _pop(clip, stage.add(beam(ICE, WHITE, 84, 400)), 0, 0.45, (1, 1), wide=sizes)
        for i, x in enumerate((-90, 50, -30, 100, 10)):
            _pop(clip, stage.add(sparkle(0, 0, 24), x, -20), i * 0.03, 0.32, (1, 0.5), y=rise)


def _buff(stage):
    stun = stage.clip("38", 0.9)
    for i in range(3):
        bone = stage.add(solid(star(0, 0, 20, 10), GOLD), 0, 0)
        stun.keys([0], **{f"{bone}_alpha": [1]}).waves(
            **{f"{bone}_x": (0, 56, i / 3), f"{bone}_y": (0, 14, i / 3 + 0.25),
               f"{bone}_size": (1, -0.25, i / 3 + 0.25)})
    dome = oval(0, 0, 165)
    bubble = stage.add(flat(dome, GOLD, 0.18) + line(dome, GOLD, 16, 0.5) + line(dome, CREAM, 5)
                       + shine(70, -110, 40, 14, -35), 0, -125)
    alpha, size = f"{bubble}_alpha", f"{bubble}_size"
    stage.clip("46_on", 0.3).keys([0, 0.2, 0.3], **{alpha: [0, 1, 1], size: [0.2, 1.12, 1]})
    stage.clip("46", 1.2).waves(**{alpha: (0.85, 0.15, 0), size: (1, 0.025, 0)})
    stage.clip("46_off", 0.3).keys([0, 0.3], "out", **{alpha: [1, 0], size: [1, 1.4]})


def _portal(stage):
    loop, close = stage.clip("potal", 2), stage.clip("potal_close", 0.5)
    disc = oval(0, 0, 120)
    swirl = group(flat("M0 0 C30 -70 100 -50 112 20 C84 -30 40 -40 0 0Z", ICE, 0.8).at(turn=a)
                  for a in range(0, 360, 72))
    floor = stage.add(sigil(WATER), alpha=1, parent="floor")
    gate = stage.add(glow(0, 0, 190, WATER.main) + fade(disc, THUNDER.dark, WATER.main) + line(disc, WATER.main, 20)
                     + line(disc, WHITE, 7), 0, -130, alpha=1)
    spiral = stage.add(swirl + glow(0, 0, 64, WHITE, 1), alpha=1, parent=gate)
    loop.keys([0, 2], "linear", **{f"{spiral}_turn": [0, -360], f"{floor}_turn": [0, 60]})
    loop.waves(2, **{f"{gate}_wide": (0.72, 0.03, 0), f"{gate}_tall": (1, 0.03, 0.5)})
    for i, x in enumerate((-110, 80, -50, 120, 20, -90)):
        _pop(loop, stage.add(sparkle(0, 0, 18), x, -20), i * 0.22, 0.85, (1, 0.4), y=(0, 260))
    close.keys([0, 0.15, 0.45], "out in", **{f"{gate}_wide": [0.72, 0.9, 0], f"{gate}_tall": [1, 1.1, 0],
                                             f"{floor}_alpha": [1, 1, 0], f"{spiral}_turn": [0, -60, -300]})


def _summon(stage):
    clip = stage.clip("idle", 6)
    for color, size, turn in ((GOLD, 1, 60), (CREAM, 0.7, -60)):
        clip.keys([0, 6], "linear",
                  **{f"{stage.add(rays(300, color, alpha=0.4), size=size * 4 / 3, alpha=1)}_turn": [0, turn]})
    stage.add(glow(0, 0, 120, CREAM), size=2, alpha=1)
    chance = random.Random(1)
    for angle in range(0, 360, 30):
        bone = stage.add(sparkle(0, 0, 22), *polar(chance.uniform(170, 340), angle), alpha=1)
        clip.waves(3, **{f"{bone}_size": (0.55, 0.55, chance.random())})


def _projectiles(e):
    tail = fade(polygon("-20 0 20 0 0 96"), e.main, e.main, 0.9, 0).at(turn=-90)
    arrow = (rod("M-44 0 L30 0", WOOD, 4) + solid(polygon("-54 -12 -34 -12 -24 0 -34 12 -54 12 -46 0"), e.main)
             + solid(polygon("24 -13 56 0 24 13 30 0"), lighter(e.light) if e is not LIGHT else STEEL))
    ball = (flame(e).at(-12, 0, 0.7, 90) if e is FIRE else solid(oval(0, 0, 24), e.main)
            + flat(EMBLEMS[e], e.light).at(scale=0.34))
    return {"arrow": glow(30, 0, 34, e.main) + arrow, "orb": tail + glow(0, 0, 48, e.main) + ball,
            "wave": crescent(e).at(scale=0.42)}


def write(output):
    for e in (*ELEMENTS.values(), LIGHT):
        stage = Stage(output, f"fx_{e.name}")
        for build in SKILL_EFFECTS.values():
            build(stage, e)
        stage.save()
        for kind, art in _projectiles(e).items():
            left, top, right, bottom = art.bounds(2)
            half_width, half_height = max(-left, right), max(-top, bottom)
            output.sprite(f"projectile/{kind}_{e.name}", art, (-half_width, -half_height, half_width, half_height))
    for name, build in {"hit": _hit, "link": _link, "buff": _buff, "portal": _portal, "summon": _summon}.items():
        stage = Stage(output, name)
        build(stage)
        stage.save()
