"""Turns the picture families into what the game loads.

Every module in families/ lists its sprites as whole SVG documents (composed from the hand-drawn shapes under
assets/art/). The build renders each one with rsvg-convert, packs them into atlas pages by group, writes the pages
as QOI (or PNG) with one atlas/index.json, writes the armatures to skeleton/*.json and draws a contact sheet of
every family into contact/. Rendered pictures and pages are cached by the hash of what made them, so a second run
redoes only what changed.
"""
from __future__ import annotations

import hashlib
import importlib.util
import json
import os
import shutil
import struct
import subprocess
import threading
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from artlib import Sprite, SourceError  # noqa: E402

PAGE_LIMIT = 2048
PADDING = 2
PAGE_FORMAT = "qoi"  # decodes about three times faster than PNG; see tools/art/measure_decode.py
RENDER_VERSION = "2"
# Pictures lose their fully transparent margins on the page, so that their quads cover only what they draw.
CUT_MARGINS = True


class BuildError(Exception):
    pass


@dataclass
class Rendered:
    sprite: Sprite
    png: Path
    width: int
    height: int
    pivot: tuple[float, float] = (0.5, 0.5)
    # The fully transparent margins cut away (left, top, right, bottom, in page pixels); width and height are what
    # is left. The pivot and the picture's own size still count them, so the picture is placed as if whole.
    margins: tuple[int, int, int, int] = (0, 0, 0, 0)
    opaque: bool = False  # every pixel left is fully opaque
    opaque_centre: bool = False  # a nine-sliced picture's middle, inside its borders, is fully opaque
    whole: Path | None = None  # the picture before its margins were cut, for files and contact sheets

    @property
    def whole_png(self) -> Path:
        return self.whole or self.png


@dataclass
class Placed:
    item: Rendered
    page: int
    x: int
    y: int


def load_families(folder: Path | None = None) -> list:
    modules = []
    for file in sorted((folder or HERE / "families").glob("*.py")):
        if file.name.startswith("_"):
            continue
        loader_spec = importlib.util.spec_from_file_location(f"family_{file.stem}", file)
        module = importlib.util.module_from_spec(loader_spec)
        loader_spec.loader.exec_module(module)
        module.FAMILY_NAME = file.stem
        modules.append(module)
    return modules


def png_size(path: Path) -> tuple[int, int]:
    with path.open("rb") as handle:
        head = handle.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise BuildError(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


def sprite_hash(sprite: Sprite) -> str:
    digest = hashlib.sha1()
    digest.update(RENDER_VERSION.encode())
    digest.update(f"{sprite.scale:g}".encode())
    digest.update(sprite.svg.encode("utf-8"))
    return digest.hexdigest()


def describe(sprite: Sprite) -> str:
    return ", ".join(sprite.sources) if sprite.sources else sprite.path


def render_one(sprite: Sprite, cache: Path) -> Rendered:
    key = sprite_hash(sprite)
    png = cache / "png" / key[:2] / f"{key}.png"
    if not png.exists():
        try:
            ET.fromstring(sprite.svg)
        except ET.ParseError as error:
            raise BuildError(f"{describe(sprite)}: broken SVG for {sprite.path}: {error}") from error
        png.parent.mkdir(parents=True, exist_ok=True)
        # Equal pictures share one cache entry and may render at the same time: each writes its own file.
        temp = png.with_suffix(f".{os.getpid()}.{threading.get_ident()}.tmp")
        result = subprocess.run(
            ["rsvg-convert", "-z", f"{sprite.scale:g}", "-f", "png", "-o", str(temp)],
            input=sprite.svg.encode("utf-8"),
            capture_output=True,
        )
        if result.returncode != 0:
            temp.unlink(missing_ok=True)
            message = result.stderr.decode(errors="replace").strip()
            raise BuildError(f"{describe(sprite)}: rsvg-convert failed for {sprite.path}: {message}")
        temp.replace(png)
    width, height = png_size(png)
    if sprite.trim:
        item = trimmed(sprite, png, width, height)
        item.opaque = alpha_coverage(item.png, item.width, item.height)[1]
        return item
    return without_margins(sprite, png, width, height)


def read_alpha(png: Path, width: int, height: int) -> bytes:
    raw = subprocess.run(["convert", str(png), "-depth", "8", "RGBA:-"], capture_output=True)
    if raw.returncode != 0 or len(raw.stdout) != width * height * 4:
        raise BuildError(f"{png}: cannot read its pixels: {raw.stderr.decode(errors='replace')}")
    return raw.stdout[3::4]


def write_record(record: Path, value) -> None:
    # Equal pictures share their records: each is written aside and moved into place whole.
    temp = record.with_suffix(f".{os.getpid()}.{threading.get_ident()}.tmp")
    temp.write_text(json.dumps(value))
    temp.replace(record)


def centre_opaque(png: Path, width: int, height: int, border: list[int]) -> bool:
    """Whether the middle of a nine-sliced picture, inside its borders (page pixels), is fully opaque: stretched
    over any rectangle, that middle hides whatever lies under it."""
    left, top, right, bottom = border
    record = png.with_suffix(f".centre-{left}-{top}-{right}-{bottom}.json")
    if record.exists():
        return json.loads(record.read_text())
    alpha = read_alpha(png, width, height)
    opaque = left + right < width and top + bottom < height and all(
        alpha[y * width + left:(y + 1) * width - right].count(255) == width - left - right
        for y in range(top, height - bottom))
    write_record(record, opaque)
    return opaque


def alpha_coverage(png: Path, width: int, height: int) -> tuple[tuple[int, int, int, int], bool]:
    """The picture's fully transparent margins (left, top, right, bottom) and whether every other pixel is fully
    opaque; remembered beside the picture. A picture with nothing drawn has no margins."""
    record = png.with_suffix(".coverage.json")
    if record.exists():
        margins, opaque = json.loads(record.read_text())
        return tuple(margins), opaque
    alpha = read_alpha(png, width, height)
    rows = [y for y in range(height) if alpha[y * width:(y + 1) * width].count(0) != width]
    margins = (0, 0, 0, 0)
    opaque = False
    if rows:
        top, bottom = rows[0], rows[-1]
        band = b"".join(alpha[y * width:(y + 1) * width] for y in range(top, bottom + 1))
        rows_left = bottom - top + 1
        columns = [x for x in range(width) if band[x::width].count(0) != rows_left]
        left, right = columns[0], columns[-1]
        margins = (left, top, width - 1 - right, height - 1 - bottom)
        opaque = margins == (0, 0, 0, 0) and alpha.count(255) == width * height
    write_record(record, [list(margins), opaque])
    return margins, opaque


def without_margins(sprite: Sprite, png: Path, width: int, height: int) -> Rendered:
    """The picture cut to what it draws, so that its quads cover no empty pixels. Nine-sliced pictures stay whole:
    their borders are measured on the whole picture."""
    margins, opaque = alpha_coverage(png, width, height)
    if any(sprite.border):
        border = [round(b * sprite.scale) for b in sprite.border]
        return Rendered(sprite, png, width, height, sprite.pivot, opaque=opaque,
                        opaque_centre=opaque or centre_opaque(png, width, height, border))
    if margins == (0, 0, 0, 0) or not CUT_MARGINS:
        return Rendered(sprite, png, width, height, sprite.pivot, opaque=opaque)
    left, top, right, bottom = margins
    w, h = width - left - right, height - top - bottom
    cut = png.with_suffix(".cut.png")
    if not cut.exists():
        crop(sprite, png, (left, top, w, h), cut)
    return Rendered(sprite, cut, w, h, sprite.pivot, margins, opaque, whole=png)


def crop(sprite: Sprite, png: Path, box: tuple[int, int, int, int], target: Path) -> None:
    """Writes the part (x, y, width, height) of the picture to `target`."""
    x, y, w, h = box
    # Equal pictures share their files: each is written aside and moved into place whole.
    temp = target.with_suffix(f".{os.getpid()}.{threading.get_ident()}.tmp.png")
    result = subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage", f"PNG32:{temp}"],
                            capture_output=True)
    if result.returncode != 0:
        temp.unlink(missing_ok=True)
        raise BuildError(f"{describe(sprite)}: cannot cut {sprite.path}: {result.stderr.decode()}")
    temp.replace(target)


def trimmed(sprite: Sprite, png: Path, width: int, height: int) -> Rendered:
    """The picture without its empty margins, with the pivot moved to stay on the same spot."""
    cut = png.with_suffix(".trim.png")
    box_file = png.with_suffix(".trim.json")
    if not cut.exists() or not box_file.exists():
        box = subprocess.run(["convert", str(png), "-format", "%@", "info:"], capture_output=True, text=True)
        if box.returncode != 0:
            raise BuildError(f"{describe(sprite)}: cannot trim {sprite.path}: {box.stderr}")
        size, x, y = box.stdout.strip().replace("+", " ").split()
        w, h = (int(v) for v in size.split("x"))
        x, y = int(x), int(y)
        if w <= 1 and h <= 1:  # nothing drawn: keep the picture whole
            x, y, w, h = 0, 0, width, height
        crop(sprite, png, (x, y, w, h), cut)
        write_record(box_file, [x, y, w, h])
    x, y, w, h = json.loads(box_file.read_text())
    origin_x = sprite.pivot[0] * width
    origin_y = (1 - sprite.pivot[1]) * height
    pivot = (round((origin_x - x) / w, 4), round(1 - (origin_y - y) / h, 4))
    return Rendered(sprite, cut, w, h, pivot)


def pack_skyline(order: list[Rendered], width: int) -> list[tuple[int, int, list[Placed]]]:
    """Bottom-left skyline packing: each picture goes where its top edge ends lowest."""
    pages: list[tuple[int, int, list[Placed]]] = []
    remaining = list(order)
    page = 0
    while remaining:
        limit = max(PAGE_LIMIT, max(r.height for r in remaining) + 2 * PADDING)
        skyline = [[PADDING, PADDING, width - PADDING]]  # x, y, width of each flat run
        placed: list[Placed] = []
        left_over: list[Rendered] = []
        for item in remaining:
            w, h = item.width + PADDING, item.height + PADDING
            best = None
            for i, (x, _, _) in enumerate(skyline):
                if x + w > width:
                    break
                top, j, reach = 0, i, x
                while reach < x + w:
                    top = max(top, skyline[j][1])
                    reach = skyline[j][0] + skyline[j][2]
                    j += 1
                if top + h <= limit and (best is None or (top + h, x) < (best[0] + h, best[1])):
                    best = (top, x)
            if best is None:
                left_over.append(item)
                continue
            top, x = best
            placed.append(Placed(item, page, x, top))
            merged_line = []
            for sx, sy, sw in skyline:
                if sx + sw <= x or sx >= x + w:
                    merged_line.append([sx, sy, sw])
                    continue
                if sx < x:
                    merged_line.append([sx, sy, x - sx])
                if sx + sw > x + w:
                    merged_line.append([x + w, sy, sx + sw - x - w])
            merged_line.append([x, top + h, w])
            merged_line.sort()
            skyline = []
            for run in merged_line:
                if skyline and skyline[-1][1] == run[1] and skyline[-1][0] + skyline[-1][2] == run[0]:
                    skyline[-1][2] += run[2]
                else:
                    skyline.append(run)
        if not placed:
            raise BuildError(f"{left_over[0].sprite.path} does not fit on a page")
        height = max(p.y + p.item.height for p in placed) + PADDING
        pages.append((width, (height + 3) // 4 * 4, placed))
        remaining = left_over
        page += 1
    return pages


def pack_group(items: list[Rendered]) -> list[tuple[int, int, list[Placed]]]:
    """Skyline packing, tallest first, at the page width that wastes the least texture memory."""
    order = sorted(items, key=lambda r: (-r.height, -r.width, r.sprite.path))
    widest = max(r.width for r in order) + 2 * PADDING
    best = None
    narrowest = max(128, (widest + 63) // 64 * 64)
    for width in range(narrowest, max(PAGE_LIMIT, narrowest) + 1, 64):
        pages = pack_skyline(order, width)
        area = sum(w * h for w, h, _ in pages)
        if best is None or area < best[0] or (area == best[0] and len(pages) < len(best[1])):
            best = (area, pages)
    return best[1]


def ensure_encoder(cache: Path) -> Path:
    source = HERE / "qoi_encode.c"
    binary = cache / "bin" / "qoi_encode"
    if not binary.exists() or binary.stat().st_mtime < source.stat().st_mtime:
        binary.parent.mkdir(parents=True, exist_ok=True)
        result = subprocess.run(["cc", "-O2", "-o", str(binary), str(source)], capture_output=True)
        if result.returncode != 0:
            raise BuildError(f"{source}: {result.stderr.decode(errors='replace')}")
    return binary


def compose_page(width: int, height: int, placed: list[Placed], target: Path, encoder: Path) -> None:
    command = ["convert", "-size", f"{width}x{height}", "xc:none"]
    for p in placed:
        command += [str(p.item.png), "-geometry", f"+{p.x}+{p.y}", "-composite"]
    temp = target.with_name(target.name + ".tmp")
    if target.suffix == ".qoi":
        command += ["-depth", "8", "RGBA:-"]
        raw = subprocess.run(command, capture_output=True)
        if raw.returncode != 0:
            raise BuildError(f"{target.name}: {raw.stderr.decode(errors='replace')}")
        with temp.open("wb") as handle:
            encoded = subprocess.run([str(encoder), str(width), str(height)], input=raw.stdout, stdout=handle,
                                     stderr=subprocess.PIPE)
        if encoded.returncode != 0:
            raise BuildError(f"{target.name}: {encoded.stderr.decode(errors='replace')}")
    else:
        command += ["-define", "png:compression-level=9", f"PNG32:{temp}"]
        result = subprocess.run(command, capture_output=True)
        if result.returncode != 0:
            raise BuildError(f"{target.name}: {result.stderr.decode(errors='replace')}")
    temp.replace(target)


def page_key(width: int, height: int, placed: list[Placed]) -> str:
    digest = hashlib.sha1(f"{RENDER_VERSION}:{PAGE_FORMAT}:{width}x{height}".encode())
    for p in placed:
        digest.update(f"{p.item.png.name}@{p.x},{p.y};".encode())
    return digest.hexdigest()


def check_skeleton(name: str, armature: dict, armatures: dict, sprite_paths: set[str]) -> None:
    """Catches the faults that would only show as a missing limb in the game."""
    seen: set[str] = set()
    base = armature.get("base")
    inherited_bones: set[str] = set()
    inherited_slots: set[str] = set()
    while base:
        if base not in armatures:
            raise BuildError(f"skeleton {name}: base {base} does not exist")
        inherited_bones |= {b["name"] for b in armatures[base].get("bones", [])}
        inherited_slots |= {s["name"] for s in armatures[base].get("slots", [])}
        base = armatures[base].get("base")
    for bone in armature.get("bones", []):
        parent = bone.get("parent")
        if parent is not None and parent not in seen and parent not in inherited_bones:
            raise BuildError(f"skeleton {name}: bone {bone['name']} comes before its parent {parent}")
        seen.add(bone["name"])
    bones = seen | inherited_bones
    slots = {s["name"] for s in armature.get("slots", [])} | inherited_slots
    for slot in armature.get("slots", []):
        if slot["bone"] not in bones:
            raise BuildError(f"skeleton {name}: slot {slot['name']} is on unknown bone {slot['bone']}")
    for skin, by_slot in armature.get("skins", {}).items():
        for slot, attachments in by_slot.items():
            if slot not in slots:
                raise BuildError(f"skeleton {name}: skin {skin} names unknown slot {slot}")
            for attachment in attachments.values():
                if attachment["sprite"] not in sprite_paths:
                    raise BuildError(f"skeleton {name}: sprite {attachment['sprite']} is not drawn")
    for clip_name, clip in armature.get("clips", {}).items():
        for bone, channels in clip.get("bones", {}).items():
            if bone not in bones:
                raise BuildError(f"skeleton {name}: clip {clip_name} moves unknown bone {bone}")
            for channel, keys in channels.items():
                times = [k[0] for k in keys]
                if times != sorted(times):
                    raise BuildError(f"skeleton {name}: clip {clip_name} {bone}.{channel} keys out of order")


class SheetContext:
    """What a family's own contact sheets may ask about the rendered pictures."""

    def __init__(self, art: Path, cache: Path, rendered: dict[str, Rendered]):
        self.art = art
        self.cache = cache
        self.rendered = rendered

    def href(self, path: str) -> str:
        return os.path.relpath(self.rendered[path].whole_png, self.cache)

    def size(self, path: str) -> tuple[float, float]:
        item = self.rendered[path]
        left, top, right, bottom = item.margins
        return (item.width + left + right) / item.sprite.scale, (item.height + top + bottom) / item.sprite.scale

    def sprite(self, path: str) -> Sprite:
        return self.rendered[path].sprite

    def pivot(self, path: str) -> tuple[float, float]:
        return self.rendered[path].pivot


def grid_sheet(ctx: SheetContext, rows: list[list[str | None]], cell: float = 130, label: bool = True) -> str:
    columns = max((len(r) for r in rows), default=1)
    label_h = 16 if label else 0
    width = columns * cell + 20
    height = len(rows) * (cell + label_h) + 20
    parts = [f'<rect width="{width}" height="{height}" fill="#e9d8b8"/>']
    for j, row in enumerate(rows):
        for i, path in enumerate(row):
            x0 = 10 + i * cell
            y0 = 10 + j * (cell + label_h)
            parts.append(f'<rect x="{x0 + 2}" y="{y0 + 2}" width="{cell - 4}" height="{cell - 4}" rx="10" '
                         f'fill="#f7ecd6"/>')
            if path is None:
                continue
            w, h = ctx.size(path)
            fit = min(1.0, (cell - 8) / w, (cell - 8) / h)
            dw, dh = w * fit, h * fit
            parts.append(f'<image x="{x0 + (cell - dw) / 2:.1f}" y="{y0 + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                         f'height="{dh:.1f}" xlink:href="{ctx.href(path)}"/>')
            if label:
                text = path.rsplit("/", 1)[-1]
                parts.append(f'<text x="{x0 + cell / 2}" y="{y0 + cell + 12}" font-size="11" text-anchor="middle" '
                             f'font-family="sans-serif" fill="#4a2a1c">{text}</text>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
            f'height="{height}">{"".join(parts)}</svg>')


def render_sheet(svg: str, name: str, cache: Path, target: Path) -> None:
    key = hashlib.sha1(("png8:" + svg).encode("utf-8")).hexdigest()
    source = cache / f"sheet_{name}_{key[:12]}.svg"
    png = cache / "sheets" / f"{key}.png"
    if not png.exists():
        source.write_text(svg, encoding="utf-8")
        png.parent.mkdir(parents=True, exist_ok=True)
        full = png.with_suffix(".full.png")
        result = subprocess.run(["rsvg-convert", "-f", "png", "-o", str(full), str(source)], capture_output=True)
        source.unlink(missing_ok=True)
        if result.returncode != 0:
            full.unlink(missing_ok=True)
            raise BuildError(f"contact sheet {name}: {result.stderr.decode(errors='replace')}")
        # Sheets are for looking at: 255 colours keep them a quarter of the size.
        result = subprocess.run(["convert", str(full), "+dither", "-colors", "255", f"PNG8:{png}"],
                                capture_output=True)
        full.unlink(missing_ok=True)
        if result.returncode != 0:
            png.unlink(missing_ok=True)
            raise BuildError(f"contact sheet {name}: {result.stderr.decode(errors='replace')}")
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_bytes() != png.read_bytes():
        shutil.copyfile(png, target)


def write_if_changed(path: Path, text: str) -> None:
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def build(src: Path, out: Path, jobs: int, families_dir: Path | None = None) -> dict:
    art = src / "art"
    cache = out.parent / "art_cache"
    cache.mkdir(parents=True, exist_ok=True)
    families = load_families(families_dir)

    sprites: list[Sprite] = []
    owner: dict[str, str] = {}
    by_family: dict[str, list[Sprite]] = {}
    for family in families:
        try:
            made = list(family.sprites(art))
        except SourceError as error:
            raise BuildError(str(error)) from error
        by_family[family.FAMILY_NAME] = made
        for sprite in made:
            if sprite.path in owner:
                raise BuildError(f"{sprite.path} is drawn by both {owner[sprite.path]} and {family.FAMILY_NAME}")
            owner[sprite.path] = family.FAMILY_NAME
            sprites.append(sprite)

    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        rendered_list = list(pool.map(lambda s: render_one(s, cache), sprites))
    rendered = {r.sprite.path: r for r in rendered_list}

    groups: dict[str, list[Rendered]] = {}
    for item in rendered_list:
        groups.setdefault(item.sprite.group, []).append(item)

    encoder = ensure_encoder(cache) if PAGE_FORMAT == "qoi" else None
    atlas_dir = out / "atlas"
    atlas_dir.mkdir(parents=True, exist_ok=True)
    index_pages: list[dict] = []
    index_sprites: dict[str, dict] = {}
    jobs_to_compose = []
    wanted_files: set[str] = set()
    for group in sorted(groups):
        for number, (width, height, placed) in enumerate(pack_group(groups[group])):
            file_name = f"{group}_{number}.{PAGE_FORMAT}"
            wanted_files.add(file_name)
            page_index = len(index_pages)
            index_pages.append({"file": file_name, "width": width, "height": height})
            for p in placed:
                s = p.item.sprite
                index_sprites[s.path] = {
                    "page": page_index,
                    "x": p.x,
                    "y": p.y,
                    "w": p.item.width,
                    "h": p.item.height,
                    "scale": s.scale,
                    "pivot": list(p.item.pivot),
                    "border": [round(b * s.scale) for b in s.border],
                }
                if any(p.item.margins):
                    index_sprites[s.path]["trim"] = list(p.item.margins)
                if p.item.opaque:
                    index_sprites[s.path]["opaque"] = True
                elif p.item.opaque_centre:
                    index_sprites[s.path]["opaqueCentre"] = True
            key = page_key(width, height, placed)
            cached = cache / "pages" / f"{key}.{PAGE_FORMAT}"
            jobs_to_compose.append((width, height, placed, cached, atlas_dir / file_name))

    def compose(job) -> None:
        width, height, placed, cached, target = job
        if not cached.exists():
            cached.parent.mkdir(parents=True, exist_ok=True)
            compose_page(width, height, placed, cached, encoder)
        if not target.exists() or target.stat().st_size != cached.stat().st_size or \
                target.read_bytes() != cached.read_bytes():
            shutil.copyfile(cached, target)

    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        list(pool.map(compose, jobs_to_compose))
    for stale in atlas_dir.iterdir():
        if stale.name != "index.json" and stale.name not in wanted_files:
            stale.unlink()
    lines = ",\n".join(f"  {json.dumps(path)}: {json.dumps(entry)}" for path, entry in sorted(index_sprites.items()))
    pages_text = json.dumps(index_pages)
    write_if_changed(atlas_dir / "index.json", f'{{\n "pages": {pages_text},\n "sprites": {{\n{lines}\n }}\n}}\n')

    armatures: dict[str, dict] = {}
    for family in families:
        if hasattr(family, "skeletons"):
            for name, armature in family.skeletons(art).items():
                if name in armatures:
                    raise BuildError(f"skeleton {name} is made twice")
                armatures[name] = armature
    skeleton_dir = out / "skeleton"
    for name, armature in armatures.items():
        check_skeleton(name, armature, armatures, set(index_sprites))
        write_if_changed(skeleton_dir / f"{name}.json", json.dumps(armature, indent=1, ensure_ascii=False) + "\n")
    if skeleton_dir.is_dir():
        for stale in skeleton_dir.glob("*.json"):
            if stale.stem not in armatures:
                stale.unlink()

    for family in families:
        if hasattr(family, "files"):
            for relative, sprite in family.files(art).items():
                item = render_one(sprite, cache)
                target = out / relative
                target.parent.mkdir(parents=True, exist_ok=True)
                if not target.exists() or target.read_bytes() != item.whole_png.read_bytes():
                    shutil.copyfile(item.whole_png, target)

    ctx = SheetContext(art, cache, rendered)
    sheets: dict[str, str] = {}
    for family in families:
        name = family.FAMILY_NAME
        if hasattr(family, "contact_sheets"):
            for sheet_name, content in family.contact_sheets(ctx).items():
                sheets[sheet_name] = content if isinstance(content, str) else grid_sheet(ctx, content)
        elif by_family[name]:
            paths = [s.path for s in by_family[name]]
            rows = [paths[i:i + 10] for i in range(0, len(paths), 10)]
            sheets[name] = grid_sheet(ctx, rows)
    contact_dir = out / "contact"
    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        list(pool.map(lambda item: render_sheet(item[1], item[0], cache, contact_dir / f"{item[0]}.png"),
                      sheets.items()))
    if contact_dir.is_dir():
        for stale in contact_dir.glob("*.png"):
            if stale.stem not in sheets:
                stale.unlink()
    return {"sprites": len(sprites), "pages": len(index_pages), "skeletons": len(armatures), "sheets": len(sheets)}
