"""Builders of SVG path data. Only absolute M, L, Q, C and Z commands are used, so that paths are easy to measure."""

import functools
import math
import re

_CIRCLE_HANDLE = 0.5523


def _text(*points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _edges(points):
    return zip(points, points[1:] + points[:1])


def _pairs(text):
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", text)]
    return list(zip(numbers[::2], numbers[1::2]))


def polar(radius, degrees):
    """The point at an angle counter-clockwise from the right, as seen on the page."""
    return radius * math.cos(math.radians(degrees)), -radius * math.sin(math.radians(degrees))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    hx, hy = rx * _CIRCLE_HANDLE, ry * _CIRCLE_HANDLE
    return (f"M{_text((x - rx, y))}C{_text((x - rx, y - hy), (x - hx, y - ry), (x, y - ry))}"
            f"C{_text((x + hx, y - ry), (x + rx, y - hy), (x + rx, y))}"
            f"C{_text((x + rx, y + hy), (x + hx, y + ry), (x, y + ry))}"
            f"C{_text((x - hx, y + ry), (x - rx, y + hy), (x - rx, y))}Z")


def box(left, top, width, height, radius=0):
    right, bottom, r = left + width, top + height, radius
    return (f"M{_text((left + r, top))}L{_text((right - r, top))}Q{_text((right, top), (right, top + r))}"
            f"L{_text((right, bottom - r))}Q{_text((right, bottom), (right - r, bottom))}"
            f"L{_text((left + r, bottom))}Q{_text((left, bottom), (left, bottom - r))}"
            f"L{_text((left, top + r))}Q{_text((left, top), (left + r, top))}Z")


def tufts(points, bulge=0.12):
    """A closed shape through `points` (a list, or "x y x y ..."), each edge bowed outwards when they run clockwise."""
    points = _pairs(points) if isinstance(points, str) else points
    curves = (_text(((ax + bx) / 2 + (by - ay) * bulge, (ay + by) / 2 - (bx - ax) * bulge), (bx, by))
              for (ax, ay), (bx, by) in _edges(points))
    return f"M{_text(points[0])}Q{'Q'.join(curves)}Z"


def polygon(points):
    points = _pairs(points) if isinstance(points, str) else points
    return "M" + "L".join(_text(point) for point in points) + "Z"


def blob(points):
    """A smooth closed shape that rounds off the corners of the polygon `points`."""
    points = _pairs(points) if isinstance(points, str) else points
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in _edges(points)]
    return f"M{_text(middles[-1])}" + "".join(f"Q{_text(*pair)}" for pair in zip(points, middles)) + "Z"


def ring_points(x, y, radii, count, squash=1):
    """`count` points clockwise from the top, taking their distances from `radii` in turn."""
    offsets = (polar(radii[i % len(radii)], 90 - 360 * i / count) for i in range(count))
    return [(x + dx, y + dy * squash) for dx, dy in offsets]


def star(x, y, outer, inner, points=5):
    return polygon(ring_points(x, y, (outer, inner), points * 2))


def twinkle(x, y, radius):
    return tufts(ring_points(x, y, (radius,), 4), -0.42)


def cloud(x, y, rx, ry, puffs=8):
    return tufts(ring_points(x, y, (rx,), puffs, ry / rx), 0.5)


def leaf(x, y, tip_x, tip_y, width=0.4):
    return tufts([(x, y), (tip_x, tip_y)], width)


@functools.cache
def sample(path):
    """Points along `path`, close enough together to find its bounds."""
    points = []
    for command, arguments in re.findall(r"([MLQC])([^MLQCZ]*)", path):
        controls = _pairs(arguments)
        if command in "ML":
            points += controls
            continue
        controls.insert(0, points[-1])
        for step in range(1, 7):
            t, level = step / 6, controls
            while len(level) > 1:
                level = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(level, level[1:])]
            points.append(level[0])
    return points
