"""A small SVG writer, limited to what the game's rasteriser supports: shapes and gradients."""


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`, all written #rrggbb."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(color, share):
    return mix(color, "#ffffff", share)


def darker(color, share):
    """Shades lean towards the theme's indigo, which keeps them rich where black would turn them grey."""
    return mix(color, "#140a30", share)


class Drawing:
    """`border` is the nine-slice border, as (left, top, right, bottom) or one number."""

    def __init__(self, width, height, border=None):
        self.width, self.height = width, height
        self.border = (border,) * 4 if isinstance(border, int) else border
        self.gradients, self.shapes = [], []
        self.soft = False

    def vertical(self, top, bottom, *stops):
        return self._gradient("linearGradient", f'x1="0" y1="{top}" x2="0" y2="{bottom}"', stops)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", f'cx="{x}" cy="{y}" r="{radius}"', stops)

    def box(self, inset, radius, fill, top=0, bottom=0, **style):
        """A rounded rectangle `inset` from every edge, and a further `top` and `bottom` from those two."""
        self.rect(inset, inset + top, self.width - 2 * inset, self.height - 2 * inset - top - bottom, radius, fill, **style)

    def rect(self, x, y, width, height, radius, fill, **style):
        self._shape("rect", x=x, y=y, width=width, height=height, rx=min(radius, width / 2, height / 2), fill=fill, **style)

    def circle(self, x, y, radius, fill, **style):
        self._shape("circle", cx=x, cy=y, r=radius, fill=fill, **style)

    def path(self, outline, fill, **style):
        self._shape("path", d=outline, fill=fill, stroke_linejoin="round", stroke_linecap="round", **style)

    def svg(self):
        border = f' data-slice="{" ".join(map(str, self.border))}"' if self.border else ""
        soft = ' data-soft="true"' if self.soft else ""
        size = f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}"'
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" {size}{border}{soft}>', "<defs>", *self.gradients, "</defs>"]
        return "\n".join([*lines, *self.shapes, "</svg>", ""])

    def _gradient(self, kind, geometry, stops):
        """Each stop is (offset, colour) or (offset, colour, opacity). Returns the paint that names the gradient."""
        name = f"g{len(self.gradients)}"
        body = "".join(
            f'<stop offset="{offset}" stop-color="{color}" stop-opacity="{opacity[0] if opacity else 1}"/>'
            for offset, color, *opacity in stops)
        self.gradients.append(f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{body}</{kind}>')
        return f"url(#{name})"

    def _shape(self, tag, **attributes):
        text = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
        self.shapes.append(f"<{tag} {text}/>")
