"""The battlefields: a ground, soft patches or paving, small things underfoot, and tall scenery around the edge."""

import math
import random
from typing import NamedTuple

import props as p
from drawing import flat, group, line
from outlines import blob, box, oval, polar, star
from palette import (BLUE, COAL, CREAM, FIRE, GOLD, GREEN, ICE, INK, MOSS, ORANGE, PINK, PURPLE, RED, STONE, TEAL, THUNDER,
                     WATER, WHITE, darker, lighter, mix)
from skeleton import PIXELS_PER_UNIT, Stage
from weapons import sword

HALF_WIDTH, HALF_HEIGHT = 600 * PIXELS_PER_UNIT, 700 * PIXELS_PER_UNIT
CLEAR_HALF_WIDTH, CLEAR_HALF_HEIGHT = 260 * PIXELS_PER_UNIT, 300 * PIXELS_PER_UNIT
BOUNDS = [-HALF_WIDTH, -HALF_HEIGHT, HALF_WIDTH, HALF_HEIGHT]
PAVING_SIZE = 400


class Region(NamedTuple):
    ground: str
    trail: str
    sky: tuple
    marks: list  # flat on the ground, everywhere
    low: list  # small enough to fight among
    tall: list  # only outside the fighting ground
    paved: bool = False


def _halls(ground, trail, low, tall):
    return Region(ground, trail, (darker(ground, 0.7), ground), [p.crack(darker(ground, 0.2)), p.pebbles(lighter(ground, 0.15))],
                  low, tall, paved=True)


MEADOW = Region("#86c95a", "#e2cc8c", ("#58b4f4", "#d4f4ff"),
                [p.grass("#68b04a"), p.grass("#a4dc6c"), p.grass("#68b04a"), p.pebbles("#c4ccb4")],
                [p.daisies(WHITE, MOSS), p.daisies(PINK, MOSS), p.bush("#56b04c", RED), p.rock("#b4b8c4"), p.stump(),
                 p.daisies(GOLD, MOSS)],
                [p.tree("#58b84c"), p.tree("#8ccc48"), p.tree("#58b84c"), p.fence(), p.pool("#58c4f0", "#e2cc8c")])
WOODS = Region("#3f8c68", "#7c8a58", ("#1e4c5c", "#7cd0a4"),
               [p.grass("#2f7458"), p.grass("#5cac78"), p.pebbles("#6c9c8c")],
               [p.toadstool(TEAL), p.toadstool(RED).at(scale=0.8), p.bush("#2f7c5c", ICE), p.stump(), p.daisies(ICE, MOSS)],
               [p.pine("#2a7460"), p.tree("#2f8c74", "#7a5444"), p.pine("#3c9464"), p.toadstool(PURPLE).at(scale=2.4)])
DUNES = Region("#efc87c", "#dca860", ("#ff9c5c", "#ffecb0"),
               [p.ripples("#dcae64"), p.ripples("#fadea0"), p.pebbles("#d09c68"), p.grass("#c4a850")],
               [p.cactus("#6cb45c").at(scale=0.75), p.rock("#d4905c"), p.bones()],
               [p.palm("#5cb454"), p.cactus("#58a858").at(scale=1.4), p.column("#ecd0a0", TEAL), p.rock("#c8784c").at(scale=2)])
FROST = Region("#d4e8f8", "#a8d0f0", ("#5c84dc", "#e0f4ff"),
               [p.ripples("#bcd4f0"), p.ripples(WHITE), p.pebbles("#a4b8d8")],
               [p.crystals("#84d8fc").at(scale=0.8), p.rock("#98a8cc"), p.bush(WHITE, RED)],
               [p.pine("#3c7c8c", WHITE), p.pine("#4c94a0", WHITE), p.crystals("#84d8fc").at(scale=2), p.pool(ICE, WHITE)])
CALDERA = Region("#64444e", "#44303e", ("#38142c", "#f0683c"),
                 [p.crack("#c8402c", GOLD), p.pebbles("#7c5860"), p.crack("#4c3240"), p.pebbles("#4c3644")],
                 [p.rock("#58485c"), p.crystals(ORANGE).at(scale=0.7), p.pool(ORANGE, "#3c2434").at(scale=0.55), p.bones()],
                 [p.dead_tree("#3c2c3c"), p.rock("#4c3c50").at(scale=2.2), p.pool(ORANGE, "#3c2434").at(scale=1.3),
                  p.crystals(FIRE.main).at(scale=1.8)])
CITADEL = _halls("#5c5484", THUNDER.main, [p.gravestone("#8c88ac"), p.crystals(PURPLE).at(scale=0.7), p.bones()],
                 [p.dead_tree("#38304c"), p.column("#7c78a4", PURPLE), p.brazier(THUNDER), p.banner(THUNDER.dark)])
ARMORY = _halls("#6c7890", ORANGE, [p.crate().at(scale=0.8), p.shadow(30) + sword(1, 3).at(0, -96, 0.9, 172)],
                [p.column(STONE), p.brazier(), p.banner(BLUE), p.crate().at(scale=1.4)])
SANCTUM = _halls("#74a4a0", CREAM, [p.bush("#4c9c74", PINK).at(scale=0.8), p.crystals(TEAL).at(scale=0.6)],
                 [p.column("#dce8e0"), p.brazier(WATER), p.tree(PINK)])
VAULT = _halls("#a07c54", GOLD, [p.coin_heap().at(scale=0.8), p.crystals(RED).at(scale=0.5)],
               [p.coin_heap().at(scale=2), p.column("#dcb878"), p.brazier()])
GARDEN = Region("#4c58a4", "#7480cc", ("#1c1c54", "#8c74dc"),
                [p.grass("#3c4890"), p.grass("#6c7cc8"), flat(star(0, 0, 13, 6), CREAM, 0.7)],
                [p.daisies(ICE, TEAL), p.toadstool(PINK), p.crystals(ICE).at(scale=0.7)],
                [p.tree("#a484ec", COAL), p.tree("#64c4e4", COAL), p.pool("#84a4ff", "#7480cc")])
ARENA = _halls("#cca474", RED, [], [p.banner(RED), p.banner(BLUE), p.column("#f0dcb8"), p.brazier()])
TRIALS = _halls("#8c94c0", GOLD, [], [p.column("#e4e8f8"), p.brazier(WATER), p.banner(GREEN)])

CHAPTER_REGIONS = [MEADOW, WOODS, DUNES, FROST, CALDERA, CITADEL]
DUNGEON_REGIONS = [ARMORY, SANCTUM, VAULT, GARDEN, ARENA]
MAPS = ({10011: MEADOW, 20006: TRIALS} | {10014 + 3 * i: region for i, region in enumerate(CHAPTER_REGIONS)}
        | {20001 + i: region for i, region in enumerate(DUNGEON_REGIONS)})


def prop_ink(region):
    """Scenery has a softer outline than the units, so that they stand out."""
    return mix(region.ground, INK, 0.68)


def _scatter(chance, spacing):
    """Points all over the map, from the back to the front, that never crowd each other."""
    points = [(x + chance.uniform(0, spacing * 0.75), y + chance.uniform(0, spacing * 0.75))
              for x in range(-HALF_WIDTH, HALF_WIDTH, spacing) for y in range(-HALF_HEIGHT, HALF_HEIGHT + 200, spacing)]
    return sorted(points, key=lambda point: point[1])


def _patch(chance, color, alpha=1.0):
    corners = [polar(chance.uniform(110, 190), -angle) for angle in range(0, 360, 36)]
    return flat(blob([(x, y * 0.6) for x, y in corners]), color, alpha)


def _paving(chance, color):
    def slab(x, y):
        tone = mix(color, chance.choice((WHITE, INK)), chance.uniform(0, 0.06))
        return flat(box(x + 4, y + 4, 192, 92, 12), tone) + line(f"M{x + 18} {y + 9} L{x + 182} {y + 9}", lighter(tone, 0.1), 4)

    return group(slab(column * 200 + row % 2 * 100, row * 100) for row in range(4) for column in range(2))


def _lay_paving(place, chance, region):
    tiles = [_paving(chance, region.ground) for _ in range(3)]
    for x in range(-HALF_WIDTH - PAVING_SIZE, HALF_WIDTH, PAVING_SIZE):
        for y in range(-HALF_HEIGHT, HALF_HEIGHT, PAVING_SIZE):
            place(chance.choice(tiles), x, y)
    seal = (flat(oval(0, 0, 250), region.ground) + line(oval(0, 0, 250), darker(region.ground, 0.25), 10)
            + line(oval(0, 0, 226) + oval(0, 0, 186) + star(0, 0, 186, 100, 8), region.trail, 6, 0.55))
    place(seal.at(scale=0.72, stretch=1.39), 0, 0, 1.7)


def _lay_turf(place, chance, region):
    patches = [_patch(chance, tone(region.ground, 0.08), 0.8) for tone in (darker, lighter, darker, lighter)]
    for x, y in _scatter(chance, 520):
        place(chance.choice(patches), x, y, chance.uniform(1.1, 1.9))
    bends = [(260 * math.sin(y / 430) + 140 * math.sin(y / 1100 + 2), y) for y in range(-HALF_HEIGHT, HALF_HEIGHT + 100, 90)]
    for color, size in ((mix(region.ground, region.trail, 0.45), 1.36), (region.trail, 1.1)):
        stretches = [_patch(random.Random(seed), color) for seed in range(3)]
        for i, (x, y) in enumerate(bends):
            place(stretches[i % 3], x, y, size)
    return lambda x, y: any(abs(x - bx) < 230 and abs(y - by) < 90 for bx, by in bends)


def _build(stage, region):
    chance = random.Random(region.ground)

    def place(art, x, y, size=1.0):
        return stage.add(art, x, y, size=size, alpha=1, ink=prop_ink(region))

    stage.fill(darker(region.ground, 0.16) if region.paved else region.ground, [2 * edge for edge in BOUNDS])
    on_trail = (_lay_paving if region.paved else _lay_turf)(place, chance, region) or (lambda x, y: math.hypot(x, y * 1.3) < 520)
    for x, y in _scatter(chance, 420 if region.paved else 230):
        place(p.pebbles(darker(region.trail, 0.1)) if on_trail(x, y) and not region.paved else chance.choice(region.marks),
              x, y, chance.uniform(0.7, 1.1))
    standing = [(y, x, region.low) for x, y in _scatter(chance, 620 if region.paved else 430) if region.low]
    standing += [(y, x, region.tall) for x, y in _scatter(chance, 400)
                 if abs(x) > CLEAR_HALF_WIDTH + 100 or not -CLEAR_HALF_HEIGHT < y < CLEAR_HALF_HEIGHT + 330]
    for y, x, choices in sorted(standing, key=lambda prop: prop[0]):
        if not on_trail(x, y):
            place(chance.choice(choices), x, y, chance.uniform(0.85, 1.1) * (1.2 if choices is region.tall else 1))
    stage.clip("idle", 1)


def write(output):
    for rid, region in MAPS.items():
        stage = Stage(output, f"map_{rid}")
        _build(stage, region)
        stage.save(bounds=BOUNDS)
