"""Pictures in the game's style: outlined shapes in two tones. The y axis points down, as in SVG."""

import math
from typing import NamedTuple

from outlines import oval, sample
from palette import INK, darker, lighter

LINE_WIDTH = 3.2
CONTOUR_WIDTH = 8


def _bounds(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


class Shape(NamedTuple):
    """One path. `style` is "solid", "flat", "fade", "glow" or "line"; `matrix` is an SVG transform matrix."""

    path: str
    style: str
    color: str
    outlined: bool = False
    alpha: float = 1
    width: float = 0
    far_color: str = ""
    far_alpha: float = 1
    matrix: tuple = (1, 0, 0, 1, 0, 0)

    def scale(self):
        a, b, c, d, _, _ = self.matrix
        return math.sqrt(abs(a * d - b * c))

    def bounds(self):
        a, b, c, d, e, f = self.matrix
        left, top, right, bottom = _bounds([(a * x + c * y + e, b * x + d * y + f)
                                            for x, y in sample(self.path)])
        reach = self.width * self.scale() / 2
        return left - reach, top - reach, right + reach, bottom + reach

    def _element(self, attributes):
        matrix = " ".join(f"{value:.4g}" for value in self.matrix)
        return f'<path d="{self.path}" transform="matrix({matrix})" {attributes}/>'

    def _stroke(self, color, width):
        return self._element(f'fill="none" stroke="{color}" stroke-width="{width:.1f}" opacity="{self.alpha}"')

    def _gradient(self, name):
        left, top, right, bottom = _bounds(sample(self.path))
        width, height = max(right - left, 1), max(bottom - top, 1)
        if self.style == "fade":
            kind, place = "linear", f'x1="0" y1="{top:.1f}" x2="0" y2="{bottom:.1f}"'
            stops = [(0, self.color, self.alpha), (1, self.far_color, self.far_alpha)]
        else:
            # A hard step in an off-centre oval gradient leaves a crescent of shadow on any shape.
            x, y, reach = (0.6, 0.3, 0.8) if self.style == "solid" else (0.5, 0.5, 0.5)
            kind = "radial"
            place = (f'cx="0" cy="0" r="100" gradientTransform="matrix({width * reach / 100:.4f} 0 0 '
                     f'{height * reach / 100:.4f} {left + width * x:.1f} {top + height * y:.1f})"')
            if self.style == "solid":
                stops = [(0, lighter(self.color, 0.16), 1), (0.45, self.color, 1), (0.69, self.color, 1),
                         (0.71, self.far_color, 1)]
            else:
                stops = [(0, self.color, self.alpha), (0.45, self.color, self.alpha * 0.5), (1, self.color, 0)]
        stops = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>'
                        for at, color, alpha in stops)
        return f'<{kind}Gradient id="{name}" gradientUnits="userSpaceOnUse" {place}>{stops}</{kind}Gradient>'

    def svg(self, name, ink):
        if self.style == "line":
            edge = self._stroke(ink, self.width + 2 * LINE_WIDTH) if self.outlined else ""
            return edge + self._stroke(self.color, self.width)
        edge = f' stroke="{ink}" stroke-width="{LINE_WIDTH}"' if self.outlined else ""
        if self.style == "flat":
            return self._element(f'fill="{self.color}" fill-opacity="{self.alpha}"{edge}')
        return f"<defs>{self._gradient(name)}</defs>" + self._element(f'fill="url(#{name})"{edge}')


class Art(tuple):
    """Shapes from back to front. `+` lays one picture over another."""

    def __add__(self, other):
        return Art((*self, *other))

    def at(self, x=0, y=0, scale=1, turn=0, stretch=1):
        """Scaled (and widened by `stretch`), turned counter-clockwise in degrees, then moved."""
        cos, sin = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale
        p, q, r, s = cos * stretch, -sin * stretch, sin, cos

        def moved(a, b, c, d, e, f):
            return p * a + r * b, q * a + s * b, p * c + r * d, q * c + s * d, p * e + r * f + x, q * e + s * f + y

        return Art(shape._replace(matrix=moved(*shape.matrix)) for shape in self)

    def flipped(self):
        return self.at(stretch=-1)

    def paired(self):
        """Together with its mirror image."""
        return self.flipped() + self

    def bounds(self, margin=0):
        boxes = [shape.bounds() for shape in self]
        left, top, right, bottom = _bounds([box[:2] for box in boxes] + [box[2:] for box in boxes])
        return (math.floor(left - margin), math.floor(top - margin),
                math.ceil(right + margin), math.ceil(bottom + margin))

    def fitted(self, size):
        """Centred on the origin, its longer side `size` long. Glows are allowed to spill over."""
        left, top, right, bottom = Art(shape for shape in self if shape.style != "glow").bounds()
        return self.at(-(left + right) / 2, -(top + bottom) / 2).at(scale=size / max(right - left, bottom - top))

    def contoured(self, width=CONTOUR_WIDTH, ink=INK):
        """With a heavier line around the whole silhouette."""
        return Art(shape._replace(style="line", color=ink, outlined=False, alpha=1,
                                  width=round(shape.width + width / shape.scale(), 1))
                   for shape in self if shape.outlined) + self

    def svg(self, frame, ink=INK):
        left, top, right, bottom = frame
        shapes = "\n".join(shape.svg(f"g{index}", ink) for index, shape in enumerate(self.at(-left, -top)))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{right - left}" height="{bottom - top}">\n'
                f'<g stroke-linejoin="round" stroke-linecap="round">\n{shapes}\n</g></svg>\n')


NOTHING = Art()


def group(pictures):
    return Art(shape for picture in pictures for shape in picture)


def solid(path, color, shadow=None):
    """An outlined shape with a shaded side."""
    return Art([Shape(path, "solid", color, outlined=True, far_color=shadow or darker(color))])


def inked(path, color):
    """An outlined shape in one tone."""
    return Art([Shape(path, "flat", color, outlined=True)])


def flat(path, color, alpha=1):
    return Art([Shape(path, "flat", color, alpha=alpha)])


def fade(path, top, bottom, top_alpha=1, bottom_alpha=1, outlined=False):
    return Art([Shape(path, "fade", top, outlined, top_alpha, far_color=bottom, far_alpha=bottom_alpha)])


def glow(x, y, radius, color, alpha=0.8, height=None):
    return Art([Shape(oval(x, y, radius, height), "glow", color, alpha=alpha)])


def line(path, color=INK, width=LINE_WIDTH, alpha=1):
    return Art([Shape(path, "line", color, alpha=alpha, width=width)])


def rod(path, color, width):
    """A thick line with an outline."""
    return Art([Shape(path, "line", color, outlined=True, width=width)])
