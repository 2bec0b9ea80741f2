"""The record a family hands to the build for every picture, and the loader of hand-drawn SVG shapes."""
from __future__ import annotations

import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path


class SourceError(Exception):
    """A hand-drawn source could not be read; the message starts with its file name."""


@dataclass
class Sprite:
    """One picture: its resource path, the page group it is packed with and its whole SVG document.

    With `trim`, the pivot may end up outside the trimmed picture; it still marks the same point.
    `border` holds nine-slice insets (left, top, right, bottom) in canvas pixels; the build scales them to page
    pixels. `sources` names the hand-drawn files the picture was made from, so a failure can name them.
    """

    path: str
    group: str
    svg: str
    scale: float = 2.0
    pivot: tuple[float, float] = (0.5, 0.5)
    border: tuple[int, int, int, int] = (0, 0, 0, 0)
    sources: list[str] = field(default_factory=list)
    trim: bool = False  # cut away empty margins, keeping the pivot on the same spot of the picture


_ROOT = re.compile(r"^\s*(<\?xml[^>]*>\s*)?<svg\b[^>]*>(?P<body>.*)</svg>\s*$", re.S)


def load_svg_body(path: Path) -> str:
    """The inner markup of a hand-drawn SVG file, checked to be well-formed XML."""
    try:
        text = path.read_text(encoding="utf-8")
        ET.fromstring(text)
    except (OSError, ET.ParseError, UnicodeDecodeError) as error:
        raise SourceError(f"{path}: {error}") from error
    match = _ROOT.match(text)
    if not match:
        raise SourceError(f"{path}: not a single <svg> document")
    return match.group("body")


SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def load_svg_parts(path: Path) -> dict[str, str]:
    """The top-level groups of a hand-drawn sheet of shapes, by their id, as markup ready to paste."""
    try:
        root = ET.fromstring(path.read_text(encoding="utf-8"))
    except (OSError, ET.ParseError, UnicodeDecodeError) as error:
        raise SourceError(f"{path}: {error}") from error
    parts = {}
    for child in root:
        ident = child.get("id")
        if ident:
            del child.attrib["id"]
            parts[ident] = ET.tostring(child, encoding="unicode")
    return parts
