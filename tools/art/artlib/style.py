"""The house style: palette, outline and the little shapes every family shares.

Everything is drawn flat with a 3 px dark-brown outline and round joins; a shape gets one flat highlight and one
flat shade, and whatever stands gets a soft oval shadow.
"""
from __future__ import annotations

RED = "#d9483b"
RED_DARK = "#a52f27"
RED_LIGHT = "#f0674d"
GOLD = "#f6bd3b"
GOLD_DARK = "#c98b1c"
GOLD_LIGHT = "#ffe597"
JADE = "#57b37c"
JADE_DARK = "#37865a"
JADE_LIGHT = "#8fdc8a"
CREAM = "#fff4dc"
CREAM_DARK = "#e2c391"
WOOD = "#b9773f"
WOOD_DARK = "#7a4526"
WOOD_LIGHT = "#e6b573"
SKY = "#58b6e0"
SKY_DARK = "#2f8cc0"
SKY_LIGHT = "#d5f3ff"
INK = "#4a2a1c"
SKIN = "#ffdcb8"
WHITE = "#ffffff"
GREY = "#8c8290"

OUTLINE = 3


def doc(width: float, height: float, body: str, defs: str = "", origin: tuple[float, float] | None = None) -> str:
    """A whole SVG document of `width` x `height` canvas pixels in the house style.

    With `origin`, the body is drawn with (0, 0) at that point of the canvas, which suits shapes drawn around
    their centre.
    """
    if origin is not None:
        body = f'<g transform="translate({origin[0]:g} {origin[1]:g})">{body}</g>'
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width:g}" height="{height:g}" viewBox="0 0 {width:g} {height:g}" '
        f'stroke="{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round" stroke-linecap="round">'
        f"{defs_block}{body}</svg>"
    )


def shadow(cx: float = 0, cy: float = 0, rx: float = 44, ry: float = 10, opacity: float = 0.18) -> str:
    """The soft oval shadow under whatever stands."""
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{INK}" opacity="{opacity:g}" stroke="none"/>'


def glow_def(ident: str = "glow", colour: str = "#ffe9a8", opacity: float = 0.9) -> str:
    return (
        f'<radialGradient id="{ident}"><stop stop-color="{colour}" stop-opacity="{opacity:g}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
    )


def spark(x: float, y: float, s: float = 1.0) -> str:
    """A four-pointed twinkle."""
    return (
        f'<path transform="translate({x:g} {y:g}) scale({s:g})" d="M0-9q1 8 9 9-8 1-9 9-1-8-9-9 8-1 9-9z" '
        f'fill="#fff" stroke="{GOLD}" stroke-width="1.5"/>'
    )


def g(body: str, x: float = 0, y: float = 0, s: float = 1.0, r: float = 0, sx: float | None = None, extra: str = "") -> str:
    """A group moved to (x, y), turned by r degrees and scaled by s (or sx, s)."""
    parts = []
    if x or y:
        parts.append(f"translate({x:g} {y:g})")
    if r:
        parts.append(f"rotate({r:g})")
    if sx is not None:
        parts.append(f"scale({sx:g} {s:g})")
    elif s != 1:
        parts.append(f"scale({s:g})")
    attr = f' transform="{" ".join(parts)}"' if parts else ""
    return f"<g{attr}{extra}>{body}</g>"
