"""Shared pieces for drawing the game's pictures as SVG: the palette, the outline and the sprite record."""
from .sprite import Sprite, load_svg_body, load_svg_parts, SourceError  # noqa: F401
from . import style  # noqa: F401
