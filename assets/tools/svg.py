"""SVG as text, in the game's look: chunky flat shapes, a dark outline, three tones, light from above.

Every function returns a string; join them with + or pass several to `group` and `document`. As in all SVG, y points
down. Shapes are outlined unless `outline=0`. Further keywords become attributes (`fill_opacity` is "fill-opacity").
"""

import hashlib
import html
import math

from tools.palette import INK, TEXT

OUTLINE = 4
SHADOW_OPACITY = 0.3
_CAP_HEIGHT = 0.65  # of Play, in ems


def _format(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts)


def _id(content):
    return "i" + hashlib.sha256(content.encode()).hexdigest()[:10]


def element(tag, *children, **attributes):
    """Children are strings or iterables of them; attributes that are None are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{_format(value)}"' for name, value in attributes.items() if value is not None
    )
    return f"<{tag}{written}>{_join(children)}</{tag}>"


def document(width, height, *children, centred=False, insets=None):
    """A whole picture. `centred` puts the origin in its middle. `insets` (one number, or left, top, right, bottom)
    make it a nine-slice wherever a layout uses it."""
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    if isinstance(insets, (int, float)):
        insets = [insets] * 4
    return element(
        "svg",
        *children,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"{left:g} {top:g} {width} {height}",
        data_insets=insets and " ".join(map(_format, insets)),
    )


def group(*children, x=0, y=0, rotate=0, scale=1, **attributes):
    """Scales (by a number or an (x, y) pair), then turns clockwise, then moves."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({scale_x:g} {scale_y:g})"
    return element("g", *children, transform=transform, **attributes)


def mirrored(*children, scale=(-1, 1)):
    """The children and their mirror image: left and right, or with `scale=(1, -1)` above and below."""
    content = _join(children)
    return group(content, scale=scale) + content


def _shape(tag, fill, outline, attributes):
    if outline:
        attributes = {"stroke": INK, "stroke_width": outline, "stroke_linejoin": "round", **attributes}
    return element(tag, fill=fill, **attributes)


def rect(x, y, width, height, fill, radius=0, outline=OUTLINE, **attributes):
    return _shape("rect", fill, outline, dict(x=x, y=y, width=width, height=height, rx=radius, **attributes))


def circle(x, y, radius, fill, outline=OUTLINE, **attributes):
    return _shape("circle", fill, outline, dict(cx=x, cy=y, r=radius, **attributes))


def ellipse(x, y, radius_x, radius_y, fill, outline=OUTLINE, **attributes):
    return _shape("ellipse", fill, outline, dict(cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes))


def path(data, fill, outline=OUTLINE, **attributes):
    return _shape("path", fill, outline, dict(d=data, **attributes))


def path_data(points):
    """The closed path through (x, y) points."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def box_data(x, y, width, height, radius=0):
    """The path of a rectangle with round corners."""
    corner = f"a{radius:g} {radius:g} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius:g} {y:g}h{across:g}{corner} {radius:g} {radius:g}v{down:g}{corner} {-radius:g} {radius:g}"
        f"h{-across:g}{corner} {-radius:g} {-radius:g}v{-down:g}{corner} {radius:g} {-radius:g}Z"
    )


def circle_data(x, y, radius):
    half = f"a{radius:g} {radius:g} 0 1 0"
    return f"M{x - radius:g} {y:g}{half} {2 * radius:g} 0{half} {-2 * radius:g} 0Z"


def polygon(points, fill, outline=OUTLINE, **attributes):
    return path(path_data(points), fill, outline, **attributes)


def line(data, colour, width, outline=0, **attributes):
    """A round-ended stroke along path data."""
    style = dict(d=data, fill="none", stroke_linecap="round", stroke_linejoin="round", **attributes)
    under = element("path", stroke=INK, stroke_width=width + 2 * outline, **style) if outline else ""
    return under + element("path", stroke=colour, stroke_width=width, **style)


def polar(radius, degrees, x=0, y=0):
    """The point `radius` from (x, y), `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(x, y, radius, points=5, inner=0.5):
    return [polar(radius * (inner if step % 2 else 1), step * 180 / points, x, y) for step in range(2 * points)]


def star(x, y, radius, fill, points=5, inner=0.5, outline=OUTLINE, **attributes):
    return polygon(star_points(x, y, radius, points, inner), fill, outline, **attributes)


def clipped(data, *children):
    """Only what lies inside the path `data`."""
    name = _id(data)
    mask = element("clipPath", element("path", d=data, clip_rule="evenodd"), id=name)
    return mask + element("g", *children, clip_path=f"url(#{name})")


def shaded(data, colour, depth=6, outline=OUTLINE):
    """Any path in the three tones of a `Colour`: light along its upper edges, dark along its lower ones."""

    def copy(fill, y):
        return group(path(data, fill, 0, fill_rule="evenodd"), y=y)

    lit = group(clipped(data, group(copy(colour.light, 0), copy(colour, depth), y=depth)), y=-depth)
    return clipped(data, copy(colour.dark, 0), lit) + path(data, "none", outline)


def slab(x, y, width, height, colour, radius=20, lip=10, outline=OUTLINE):
    """A raised block, as buttons are: a face with a gloss, standing on a dark lip."""
    edge = outline / 2
    face = rect(x + edge, y + edge, width - outline, height - outline - lip, colour, radius - edge, 0)
    body = rect(x, y, width, height, colour.dark, radius, outline)
    return body + face + gloss(x + radius * 0.7, y + 8, width - radius * 1.4, 10, colour)


def disc(x, y, radius, colour, outline=OUTLINE):
    """A round slab."""
    lip = radius * 0.07
    face = circle(x, y - lip, radius - outline / 2 - lip, colour, 0)
    reach = radius * 0.74
    (x0, y0), (x1, y1) = polar(reach, -48, x, y - lip), polar(reach, -8, x, y - lip)
    shine = line(f"M{x0:.2f} {y0:.2f}A{reach:g} {reach:g} 0 0 1 {x1:.2f} {y1:.2f}", colour.light, radius * 0.13)
    return circle(x, y, radius, colour.dark, outline) + face + shine


def gloss(x, y, width, height, colour):
    return rect(x, y, width, height, colour.light, height / 2, 0, opacity=0.8)


def shadow(*children, x=0, y=6, blur=0, opacity=SHADOW_OPACITY):
    """The shadow that the children cast; draw them after it."""
    effect = element("feFlood", flood_color=INK) + element("feComposite", in2="SourceAlpha", operator="in")
    effect += element("feGaussianBlur", stdDeviation=blur) if blur else ""
    name = _id(effect)
    definition = element("filter", effect, id=name, x="-50%", y="-50%", width="200%", height="200%")
    return definition + group(element("g", *children, filter=f"url(#{name})"), x=x, y=y, opacity=opacity)


def with_shadow(*children, **options):
    content = _join(children)
    return shadow(content, **options) + content


def gradient(*stops, radial=False, **attributes):
    """Returns (definition, fill). Stops are (offset, colour) or (offset, colour, opacity); linear ones run down."""
    content = _join(
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else 1)
        for offset, colour, *opacity in stops
    )
    tag, attributes = ("radialGradient", attributes) if radial else ("linearGradient", {"x2": 0, "y2": 1, **attributes})
    name = _id(element(tag, content, **attributes))
    return element(tag, content, id=name, **attributes), f"url(#{name})"


def glow(x, y, radius, colour, opacity=0.8):
    definition, fill = gradient((0, colour, opacity), (0.5, colour, opacity * 0.4), (1, colour, 0), radial=True)
    return definition + circle(x, y, radius, fill, 0)


def rays(x, y, radius, fill, count=15, **attributes):
    """A sunburst whose rays are a little narrower than the gaps between them."""
    step = 360 / count
    wedges = (
        path_data([(x, y), polar(radius, (ray - 0.2) * step, x, y), polar(radius, (ray + 0.2) * step, x, y)])
        for ray in range(count)
    )
    return path("".join(wedges), fill, 0, **attributes)


def text(x, y, words, size, fill=TEXT, anchor="middle", outline=3, **attributes):
    """Play Bold, its capitals centred on y. `anchor` is "start", "middle" or "end"."""
    baseline = y + size * _CAP_HEIGHT / 2
    style = dict(x=x, y=baseline, font_family="Play", font_weight="bold", font_size=size, text_anchor=anchor)
    words = html.escape(str(words))
    under = _shape_text(words, INK, style, stroke=INK, stroke_width=2 * outline) if outline else ""
    return element("g", under, _shape_text(words, fill, style), **attributes)


def _shape_text(words, fill, style, **stroke):
    return element("text", words, fill=fill, stroke_linejoin="round", **style, **stroke)


def title(x, y, words, size, colour, anchor="middle"):
    """Headline lettering: thick, in the three tones of a `Colour`, with a heavy outline."""
    depth, outline = size * 0.07, size * 0.08
    definition, face = gradient((0.45, colour.light), (0.45, colour))
    return _join(
        [
            definition,
            text(x, y + depth, words, size, INK, anchor, outline),
            text(x, y, words, size, INK, anchor, outline),
            text(x, y + depth, words, size, colour.dark, anchor, 0),
            text(x, y, words, size, face, anchor, 0),
        ]
    )
