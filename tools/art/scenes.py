"""Painted views: the title, the opening story, and the banners of chapters, dungeons and offers."""

import random

import effects
import goods
import maps
import props
import signs
from drawing import NOTHING, fade, flat, glow, group
from heroes import LINK_HEROES, MAIN_HERO
from motifs import rays, sparkle
from outlines import box, cloud, oval, polygon
from palette import COAL, CREAM, ELEMENTS, GOLD, ICE, INK, PURPLE, THUNDER, WHITE, darker, lighter, mix
from units import ENEMIES, scroll

BANNER = (640, 240)
PAGE = (640, 480)
TITLE = (720, 1280)
LICH = ENEMIES[2064]


def _standing(figure, x, y, size, facing=1):
    return (props.shadow(70) + figure.picture()).at(x, y, size * figure.scale, stretch=facing)


def _hills(width, base, height, color, chance, peaks):
    step = width / peaks
    ridge = "".join(f"Q{(i + 0.5) * step:.0f} {base - height * chance.uniform(1, 2.2):.0f} {(i + 1) * step:.0f} "
                    f"{base - height * chance.uniform(0.2, 0.5):.0f}" for i in range(peaks))
    return flat(f"M0 {base + 4}L0 {base - height / 2:.0f}{ridge}L{width} {base + 4}Z", color)


def _arcade(width, base, region):
    """A wall of lit arches."""
    arch = "M-30 0 L-30 -66 C-30 -110 30 -110 30 -66 L30 0Z"
    window = (flat(arch, lighter(region.ground, 0.1)).at(scale=1.18)
              + fade(arch, darker(region.ground, 0.8), region.trail, 1, 0.6))
    return group(window.at(x, base) for x in range(40, width, 112))


def _citadel(color, windows):
    def tower(x, width, height):
        return (flat(box(x - width / 2, -height, width, height), color)
                + flat(polygon([(x - width * 0.7, -height), (x, -height - width * 1.7), (x + width * 0.7, -height)]),
                       color)
                + flat(box(x - 3, 14 - height, 6, 14, 3), windows))

    return (flat(box(-84, -56, 168, 56), color)
            + group(tower(*spec) for spec in ((-84, 26, 84), (84, 26, 92), (-42, 28, 124), (44, 28, 112),
                                              (0, 40, 168))))


def _landscape(region, size, horizon=0.56, distance=NOTHING):
    """Sky, hills, ground and a row of the region's scenery; `distance` stands behind the hills."""
    (width, height), chance = size, random.Random(region.ground)
    base, (zenith, haze) = height * horizon, region.sky
    unit = min(width, height) / 480
    art = fade(box(0, 0, width, base + 2), zenith, haze) + glow(width * 0.72, base * 0.6, 190 * unit, CREAM, 0.55)
    if not region.paved and size != TITLE:
        art += group(flat(cloud(width * x, base * y, 70 * unit, 16 * unit, 9), WHITE, 0.45)
                     for x, y in ((0.12, 0.3), (0.52, 0.16), (0.9, 0.38)))
    if region.paved:
        art += _arcade(width, base, region)
    else:
        art += (distance + _hills(width, base, 90 * unit, mix(haze, zenith, 0.45), chance, 3)
                + _hills(width, base, 46 * unit, mix(region.ground, haze, 0.35), chance, 4))
    art += (fade(box(0, base, width, height - base), lighter(region.ground, 0.12), darker(region.ground, 0.14))
            + flat(oval(width / 2, base + (height - base) * 0.6, width * 0.4, (height - base) * 0.24), region.trail,
                   0.45))
    art += group(chance.choice(region.marks).at(chance.uniform(0, width), chance.uniform(base + 20, height),
                                                unit * 0.55)
                 for _ in range(14))
    spots = ((0.3, 0.02, 0.34), (0.68, 0.03, 0.38), (0.16, 0.1, 0.5), (0.86, 0.12, 0.54), (0.03, 0.26, 0.72),
             (0.98, 0.3, 0.76))
    return art + group(region.tall[i % 3].at(width * x, base + (height - base) * y, scale * max(unit, 0.7))
                       for i, (x, y, scale) in enumerate(spots))


def _title():
    """The scenery alone: the title page stands its animated heroes in front."""
    castle = glow(360, 520, 260, PURPLE, 0.7) + _citadel("#4c3c88", GOLD).at(360, 700, 1.15)
    dusk = maps.MEADOW._replace(sky=("#2c2c84", "#ffc898"))
    chance = random.Random(7)
    stars = group(sparkle(chance.uniform(0, 720), chance.uniform(0, 400), chance.uniform(3, 9)) for _ in range(30))
    return _landscape(dusk, TITLE, 0.6, stars + castle) + fade(box(0, 940, 720, 340), INK, INK, 0, 0.9)


def _story():
    relic = rays(190, CREAM, alpha=0.25) + scroll().contoured()
    storm = maps.MEADOW._replace(sky=(INK, THUNDER.dark), ground=darker(maps.MEADOW.ground, 0.5),
                                 tall=[props.dead_tree(COAL)] * 3)
    horde = ((1034, 150, 420, 1), (1064, 500, 420, -1), (1014, 70, 455, 1), (1094, 575, 460, -1))
    allies = ((23201, 90, 410), (42101, 550, 410), (41201, 195, 430), (31101, 440, 430))
    return [
        _landscape(maps.MEADOW, PAGE) + relic.at(320, 170) + _standing(LINK_HEROES[12201], 190, 430, 0.75)
        + _standing(LINK_HEROES[13101], 460, 430, 0.75, -1),
        _landscape(storm, PAGE, distance=_citadel(INK, THUNDER.light).at(500, 230)) + glow(320, 240, 240, PURPLE)
        + _standing(LICH, 320, 420, 0.78) + group(_standing(ENEMIES[unit], x, y, 0.7, facing)
                                                  for unit, x, y, facing in horde),
        _landscape(maps.WOODS, PAGE) + rays(330, GOLD, alpha=0.22).at(300, 260) + _standing(MAIN_HERO, 290, 440, 1.35),
        _landscape(maps.MEADOW, PAGE, distance=_citadel("#6c6cb0", ICE).at(320, 245, 0.85))
        + effects.sigil(ELEMENTS[2]).at(320, 425, 0.32, stretch=5)
        + group(_standing(LINK_HEROES[card], x, y, 0.66) for card, x, y in allies)
        + _standing(MAIN_HERO, 315, 460, 0.82)]


def _dungeon_banners():
    """The subject stands on the right, leaving the left for the title."""
    subjects = [goods.chest(contents=signs.SWORDS.at(0, -40, 0.9)).contoured().at(480, 160, 1.3),
                scroll().contoured().at(480, 125, 1.15), _standing(ENEMIES[3001], 480, 210, 1.15, -1),
                _standing(ENEMIES[3002], 480, 250, 1.2, -1),
                _standing(MAIN_HERO, 390, 218, 0.7) + _standing(LINK_HEROES[51101], 550, 218, 0.62, -1)]
    return [_landscape(region, BANNER) + glow(480, 130, 150, CREAM, 0.6) + subject
            + fade(box(0, 150, 640, 90), INK, INK, 0, 0.3) for region, subject in zip(maps.DUNGEON_REGIONS, subjects)]


def _offers(output, card, hero):
    element = ELEMENTS[card // 1000 % 10]

    def poster(width, height, x):
        return (fade(box(0, 0, width, height), darker(element.dark, 0.5), element.dark)
                + rays(width * 0.7, element.main, 14, 0.28).at(x, height / 2)
                + group(effects.mote(element).at(x + dx, height * y, size)
                        for dx, y, size in ((-170, 0.25, 0.6), (150, 0.2, 0.5), (-130, 0.75, 0.4), (165, 0.7, 0.7)))
                + hero.picture().fitted(height * 0.9).at(x, height / 2))

    output.sprite(f"shop/Shop_package_{card}", poster(*BANNER, 150), (0, 0, *BANNER))
    output.sprite(f"package/common_package_{card}", poster(640, 360, 320), (0, 0, 640, 360))
    output.sprite(f"shop/shop_summon_icon_7_{card}", glow(0, 0, 88, element.main)
                  + hero.picture().fitted(168), (-88, -88, 88, 88))


def write(output):
    output.sprite("scene/title", _title(), (0, 0, *TITLE))
    for number, page in enumerate(_story(), 1):
        output.sprite(f"scene/story_{number}", page, (0, 0, *PAGE))
    for number, banner in enumerate(_dungeon_banners(), 1):
        output.sprite(f"stage/Dungeon_Equip_Bg_0{number}", banner, (0, 0, *BANNER))
    for number, region in enumerate(maps.CHAPTER_REGIONS, 1):
        boss = _standing(ENEMIES[(2013, 2023, 2034, 2042, 2051, 2064)[number - 1]], 320, 222, 0.4, -1)
        output.sprite(f"ui/common_stage_block_0{number}", _landscape(region, BANNER) + boss, (0, 0, *BANNER))
    for card, hero in LINK_HEROES.items():
        _offers(output, card, hero)
