"""The battlefields: a ground, soft patches or paving, small things underfoot, and tall scenery around the edge."""

import math
import random
from typing import NamedTuple

import props as p
from drawing import flat, glow, group, line
from outlines import blob, box, oval, polar, star, tufts
from palette import (BLUE, COAL, CREAM, FIRE, GOLD, GREEN, ICE, INK, MOSS, ORANGE, PINK, PURPLE, RED, STONE, TEAL,
                     THUNDER, WATER, WHITE, darker, lighter, mix)
from skeleton import PIXELS_PER_UNIT, Stage
from weapons import sword

# Half-sizes in pixels. Halls are larger, because the camera pulls back in some of them.
FIELD = (450 * PIXELS_PER_UNIT, 520 * PIXELS_PER_UNIT)
HALL = (600 * PIXELS_PER_UNIT, 700 * PIXELS_PER_UNIT)
FIGHTING_GROUND = (225 * PIXELS_PER_UNIT, 195 * PIXELS_PER_UNIT)
TALL_PROP_SIZE = (90, 300)
PAVING_SIZE = 480
COLONNADE_SPACING = 520
MOTE_COUNT = 24


class Region(NamedTuple):
    ground: str
    tone: str  # of the ground's darker patches
    trail: str
    mote: str  # of the specks that drift in the air
    sky: tuple
    marks: list  # flat on the ground, everywhere
    low: list  # small enough to fight among
    tall: list  # only outside the fighting ground
    paved: bool = False


def _halls(ground, trail, low, tall):
    return Region(ground, darker(ground), trail, trail, (darker(ground, 0.7), ground),
                  [p.crack(darker(ground, 0.2)), p.pebbles(lighter(ground, 0.15))],
                  low, tall, paved=True)


MEADOW = Region("#9ccb66", "#68ac58", "#ead6a0", CREAM, ("#58b4f4", "#d4f4ff"),
                [p.grass("#74b454"), p.grass("#bce080"), p.grass("#74b454"), p.pebbles("#c4ccb4")],
                [p.daisies(WHITE, MOSS), p.daisies(PINK, MOSS), p.bush("#56b04c", RED), p.rock("#b4b8c4"), p.stump(),
                 p.daisies(GOLD, MOSS), p.fence().at(scale=0.7), p.pool("#6cc8f0", "#bce080").at(scale=0.6)],
                [p.tree("#58b84c"), p.tree("#8ccc48"), p.tree("#48a858"), p.fence(),
                 p.bush("#56b04c", WHITE).at(scale=1.5)])
WOODS = Region("#48906c", "#2c6c5c", "#94966a", "#e4fa8c", ("#1e4c5c", "#7cd0a4"),
               [p.grass("#2f7458"), p.grass("#5cac78"), p.pebbles("#6c9c8c")],
               [p.toadstool(TEAL), p.toadstool(RED).at(scale=0.8), p.bush("#2f7c5c", ICE), p.stump(),
                p.daisies(ICE, MOSS)],
               [p.pine("#2a7460"), p.tree("#2f8c74", "#7a5444"), p.pine("#3c9464"), p.toadstool(PURPLE).at(scale=2.4)])
DUNES = Region("#f0cc88", "#dca464", "#fae4b0", CREAM, ("#ff9c5c", "#ffecb0"),
               [p.ripples("#dcae64"), p.ripples("#fadea0"), p.pebbles("#d09c68"), p.grass("#c4a850")],
               [p.cactus("#6cb45c").at(scale=0.75), p.rock("#d4905c"), p.bones()],
               [p.palm("#5cb454"), p.cactus("#58a858").at(scale=1.4), p.column("#ecd0a0", TEAL),
                p.rock("#c8784c").at(scale=2)])
FROST = Region("#dcecfa", "#b0c8f0", "#c0e0f8", WHITE, ("#5c84dc", "#e0f4ff"),
               [p.ripples("#bcd4f0"), p.ripples(WHITE), p.pebbles("#a4b8d8")],
               [p.crystals("#84d8fc").at(scale=0.8), p.rock("#98a8cc"), p.bush(WHITE, ICE).at(scale=0.8),
                p.pine("#4c94a0", WHITE).at(scale=0.36)],
               [p.pine("#3c7c8c", WHITE), p.pine("#4c94a0", WHITE), p.crystals("#84d8fc").at(scale=2),
                p.pine("#3c7c8c", WHITE).at(scale=0.7)])
CALDERA = Region("#6c4a54", "#48303e", "#8c6460", ORANGE, ("#38142c", "#f0683c"),
                 [p.crack("#c8402c", GOLD), p.pebbles("#7c5860"), p.crack("#4c3240"), p.pebbles("#4c3644")],
                 [p.rock("#58485c"), p.crystals(ORANGE).at(scale=0.7), p.pool(ORANGE, "#3c2434").at(scale=0.55),
                  p.bones()],
                 [p.dead_tree("#3c2c3c"), p.rock("#4c3c50").at(scale=2.2), p.pool(ORANGE, "#3c2434").at(0, -40, 0.75),
                  p.crystals(FIRE.main).at(scale=1.8)])
CITADEL = _halls("#5c5484", THUNDER.main, [p.gravestone("#8c88ac"), p.crystals(PURPLE).at(scale=0.7), p.bones()],
                 [p.dead_tree("#38304c"), p.column("#7c78a4", PURPLE), p.brazier(THUNDER), p.banner(THUNDER.dark)])
ARMORY = _halls("#6c7890", ORANGE, [p.crate().at(scale=0.8), p.shadow(30) + sword(1, 3).at(0, -96, 0.9, 172)],
                [p.column(STONE), p.brazier(), p.banner(BLUE), p.crate().at(scale=1.4)])
SANCTUM = _halls("#74a4a0", CREAM, [p.bush("#4c9c74", PINK).at(scale=0.8), p.crystals(TEAL).at(scale=0.6)],
                 [p.column("#dce8e0"), p.brazier(WATER), p.tree(PINK)])
VAULT = _halls("#a07c54", GOLD, [p.coin_heap().at(scale=0.8), p.crystals(RED).at(scale=0.5)],
               [p.coin_heap().at(scale=2), p.column("#dcb878"), p.brazier()])
GARDEN = Region("#4c58a4", "#384088", "#7480cc", ICE, ("#1c1c54", "#8c74dc"),
                [p.grass("#3c4890"), p.grass("#6c7cc8"), flat(star(0, 0, 13, 6), CREAM, 0.7)],
                [p.daisies(ICE, TEAL), p.toadstool(PINK), p.crystals(ICE).at(scale=0.7)],
                [p.tree("#a484ec", COAL), p.tree("#64c4e4", COAL), p.tree(PINK, COAL).at(scale=0.8)])
ARENA = _halls("#cca474", RED, [], [p.banner(RED), p.banner(BLUE), p.column("#f0dcb8"), p.brazier()])
TRIALS = _halls("#8c94c0", GOLD, [], [p.column("#e4e8f8"), p.brazier(WATER), p.banner(GREEN)])

CHAPTER_REGIONS = [MEADOW, WOODS, DUNES, FROST, CALDERA, CITADEL]
DUNGEON_REGIONS = [ARMORY, SANCTUM, VAULT, GARDEN, ARENA]
MAPS = ({10011: MEADOW, 20006: TRIALS} | {10014 + 3 * i: region for i, region in enumerate(CHAPTER_REGIONS)}
        | {20001 + i: region for i, region in enumerate(DUNGEON_REGIONS)})


def prop_ink(region):
    """Scenery has a softer outline than the units, so that they stand out."""
    return mix(region.ground, INK, 0.68)


def _patch(chance, color, alpha=1.0):
    corners = [polar(chance.uniform(110, 190), -angle) for angle in range(0, 360, 36)]
    return flat(blob([(x, y * 0.6) for x, y in corners]), color, alpha)


def _paving(chance, color):
    def slab(x, y):
        tone = mix(color, chance.choice((WHITE, INK)), chance.uniform(0, 0.06))
        return flat(box(x + 3, y + 3, 154, 114, 16), darker(tone, 0.08)) + flat(box(x + 3, y + 3, 154, 106, 16), tone)

    return group(slab(column * 160, row * 120) for row in range(4) for column in range(3))


def _clears_the_fight(x, y):
    """Whether something tall that stands here stays out of the units' way."""
    (half_width, half_height), (reach, height) = FIGHTING_GROUND, TALL_PROP_SIZE
    return abs(x) > half_width + reach or not -half_height < y < half_height + height


class _Builder:
    def __init__(self, stage, region):
        self._stage = stage
        self._region = region
        self._chance = random.Random(region.ground)
        self._sway = self._chance.choice((-1, 1)) * self._chance.uniform(140, 280)
        self.half_size = HALL if region.paved else FIELD

    def build(self):
        region = self._region
        self._stage.fill(darker(region.ground, 0.2) if region.paved else region.ground,
                         [side * half * 2 for side in (-1, 1) for half in self.half_size])
        if region.paved:
            self._lay_paving()
        else:
            self._lay_turf()
        self._raise_props()
        self._float_motes()

    def _place(self, art, x, y, size=1.0):
        self._stage.fix(art, x, y, size, prop_ink(self._region))

    def _grid(self, spacing, jitter=0.75):
        """Points all over the map, from the back to the front, that never crowd each other."""
        columns, rows = (half // spacing + 1 for half in self.half_size)
        points = [tuple((index + 0.5 + self._chance.uniform(-jitter, jitter) / 2) * spacing for index in (column, row))
                  for column in range(-columns, columns) for row in range(-rows, rows)]
        return sorted(points, key=lambda point: point[1])

    def _trail_at(self, y):
        return self._sway * math.sin(y / 430) + 120 * math.sin(y / 1100 + 2)

    def _on_trail(self, x, y):
        if self._region.paved:
            return abs(x) < 200 or math.hypot(x, y * 1.3) < 520
        return abs(x - self._trail_at(y)) < 240

    def _lay_paving(self):
        region = self._region
        tiles = [_paving(self._chance, region.ground).at(-PAVING_SIZE / 2, -PAVING_SIZE / 2) for _ in range(3)]
        for x, y in self._grid(PAVING_SIZE, 0):
            self._place(self._chance.choice(tiles), x, y)
        for x, y in self._grid(420):
            self._place(self._chance.choice(region.marks), x, y)
        cloth = mix(region.trail, darker(region.ground), 0.5)
        runner = (flat(box(-140, -162, 280, 324), cloth) + flat(box(112, -162, 10, 324), GOLD, 0.6).paired()
                  + line(tufts("0 -60 50 0 0 60 -50 0", -0.12), lighter(cloth, 0.2), 8))
        for y in range(-self.half_size[1], self.half_size[1] + 320, 320):
            self._place(runner, 0, y)
        dais = (flat(oval(0, 12, 420, 310), darker(region.ground, 0.3))
                + flat(oval(0, -6, 420, 310), lighter(region.ground, 0.14))
                + line(oval(0, 0, 276) + oval(0, 0, 232) + star(0, 0, 232, 124, 8), cloth, 7).at(0, -6, stretch=1.36))
        self._place(dais, 0, 0)

    def _lay_turf(self):
        region, chance = self._region, self._chance
        tones = (mix(region.ground, region.tone, 0.35), lighter(region.ground, 0.07))
        patches = [_patch(chance, tone) for tone in tones * 2]
        for x, y in self._grid(460):
            self._place(chance.choice(patches), x, y, chance.uniform(1.1, 1.8))
        for color, size in ((mix(region.ground, region.tone, 0.6), 1.3), (region.trail, 1.1)):
            stretches = [_patch(random.Random(seed), color) for seed in range(3)]
            for i, y in enumerate(range(-self.half_size[1], self.half_size[1] + 100, 90)):
                self._place(stretches[i % 3], self._trail_at(y), y, size)
        gravel = p.pebbles(mix(region.trail, WHITE, 0.2))
        for x, y in self._grid(200):
            if not self._on_trail(x, y):
                self._place(chance.choice(region.marks), x, y, chance.uniform(0.9, 1.3))
            elif abs(x - self._trail_at(y)) < 110:
                self._place(gravel, x, y, chance.uniform(0.7, 1.2))

    def _tall_prop(self, x, y):
        """In a hall, each row is mirrored about the aisle."""
        choices = self._region.tall
        if not self._region.paved:
            return self._chance.choice(choices)
        return choices[int(abs(x) // COLONNADE_SPACING + y // COLONNADE_SPACING) % len(choices)]

    def _raise_props(self):
        region = self._region
        low = self._grid(520 if region.paved else 320) if region.low else []
        tall = self._grid(COLONNADE_SPACING, 0) if region.paved else self._grid(280)
        props = [(y, x, self._chance.choice(region.low), 1.15) for x, y in low if not _clears_the_fight(x, y)]
        props += [(y, x, self._tall_prop(x, y), 1.1) for x, y in tall if _clears_the_fight(x, y)]
        for y, x, art, size in sorted(props, key=lambda prop: prop[0]):
            if not self._on_trail(x, y):
                self._place(art, x, y, size * (1 if region.paved else self._chance.uniform(0.85, 1.1)))

    def _float_motes(self):
        clip = self._stage.clip("idle", 9)
        mote = glow(0, 0, 26, self._region.mote, 0.6) + flat(oval(0, 0, 6), lighter(self._region.mote, 0.6))
        for _ in range(MOTE_COUNT):
            x, y = (self._chance.uniform(-1.3, 1.3) * half for half in FIGHTING_GROUND)
            bone, lag = self._stage.add(mote, x, y), self._chance.random()
            clip.waves(**{f"{bone}_x": (0, 70, lag), f"{bone}_y": (0, 110, lag + 0.25),
                          f"{bone}_alpha": (0.45, 0.55, lag)})


def write(output):
    for rid, region in MAPS.items():
        stage = Stage(output, f"map_{rid}")
        builder = _Builder(stage, region)
        builder.build()
        stage.save(bounds=[side * half for side in (-1, 1) for half in builder.half_size])
