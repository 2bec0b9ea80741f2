"""The six restaurants, each a main room and two side rooms, with their counters, their tables and chairs at six
levels and the clips that turn one level of a table into the next.

Walls, floors and the props on them are composed from assets/art/rooms/props.svg; each restaurant has its own
wall, floor and set of props. Tables and chairs stand apart from the room pictures so that guests can sit on them.
"""
from artlib import Sprite, load_svg_parts, style as st

W, H = 750, 690
WALL = 330
ROOM = "texture/home/store_scene/room"
ITEM = "texture/home/store_scene/store_scene_item"
SCENE_SWEEP_SECONDS = 1.2

DEFS = (st.glow_def() +
        '<linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#4b4a8f"/><stop offset=".6" stop-color="#e9857a"/>'
        '<stop offset="1" stop-color="#ffd58a"/></linearGradient>'
        '<linearGradient id="river" x2="0" y2="1"><stop stop-color="#bfe3ee"/><stop offset="1" stop-color="#fff4dc"/>'
        '</linearGradient>')


def floor_lines(colour: str, opacity: float = 0.55, top: int = WALL) -> str:
    rows = []
    y = top
    gap = 30
    offset = 0
    while y < H:
        y2 = y + gap
        xs = " ".join(f"M{x} {y}v{gap}" for x in range(40 + offset, 800, 210))
        rows.append(f'<path d="M0 {y2}h750{xs}" stroke="{colour}" stroke-width="2" opacity="{opacity}" fill="none"/>')
        y = y2
        gap += 4
        offset = (offset + 70) % 210
    return "".join(rows)


def tiles(colour: str, line: str, top: int, bottom: int, size: int = 30) -> str:
    d = "".join(f"M0 {y}h750" for y in range(top, bottom, size)) + \
        "".join(f"M{x} {top}v{bottom - top}" for x in range(0, 751, size))
    return (f'<rect y="{top}" width="750" height="{bottom - top}" fill="{colour}" stroke="none"/>'
            f'<path d="{d}" stroke="{line}" stroke-width="2" fill="none"/>')


def bricks(top: int, bottom: int) -> str:
    rows = []
    for j, y in enumerate(range(top, bottom, 22)):
        off = 0 if j % 2 else 24
        rows.append(f"M0 {y}h750" + "".join(f"M{x} {y}v22" for x in range(off, 760, 48)))
    return (f'<rect y="{top}" width="750" height="{bottom - top}" fill="#c8735a" stroke="none"/>'
            f'<path d="{"".join(rows)}" stroke="#a4543e" stroke-width="2.5" fill="none"/>'
            f'<path d="M60 40h40M300 90h30M520 60h44M140 200h30M620 180h36" stroke="#dc8c72" stroke-width="6" '
            f'opacity=".7"/>')


def planks(colour: str, light: str, line: str) -> str:
    return (f'<rect y="{WALL}" width="750" height="{H - WALL}" fill="{colour}" stroke="none"/>'
            f'<rect y="{WALL}" width="750" height="30" fill="{light}" stroke="none" opacity=".5"/>'
            + floor_lines(line))


def wainscot(fill: str, panel: str, line: str, top: int = 262) -> str:
    panels = "".join(f'<rect x="{x}" y="{top + 12}" width="48" height="{WALL - top - 24}" rx="5" fill="{panel}" '
                     f'stroke="{line}" stroke-width="2"/>' for x in range(8, 750, 62))
    return f'<rect y="{top}" width="750" height="{WALL - top}" fill="{fill}" stroke="none"/>{panels}' \
           f'<path d="M0 {top}h750M0 {WALL}h750"/>'


def scene_style(scene: int) -> tuple[str, str]:
    """The wall and floor of a restaurant; the same in its three rooms."""
    if scene == 1:
        wall = bricks(0, WALL) + '<rect y="300" width="750" height="30" fill="#8a7a70" stroke="none"/>' \
                                 '<path d="M0 300h750M0 330h750"/>'
        floor = (f'<rect y="{WALL}" width="750" height="{H - WALL}" fill="#dcc5a0" stroke="none"/>'
                 + floor_lines("#b0926c", 0.8)
                 + '<ellipse cx="375" cy="520" rx="420" ry="160" fill="url(#glow)" opacity=".55" stroke="none"/>')
    elif scene == 2:
        wall = tiles("#f4f7f0", "#b8d8c8", 0, 200) + '<rect y="200" width="750" height="130" fill="#57b37c" ' \
               'stroke="none"/>' + tiles("#6fc08e", "#3f9a68", 200, 330, 26) + '<path d="M0 200h750M0 330h750"/>'
        floor = planks("#c98a52", "#e0a870", "#9a6030")
    elif scene == 3:
        wall = ('<rect width="750" height="330" fill="#f3e2c0" stroke="none"/>'
                + "".join(f'<path d="M{x} 0v262" stroke="#e0c89a" stroke-width="3"/>' for x in range(25, 750, 50))
                + wainscot("#8a5430", "#a8643a", "#6a3a1e"))
        floor = planks("#d39a5c", "#ecc088", "#b57c45")
    elif scene == 4:
        wall = ('<rect width="750" height="330" fill="#f0d2a8" stroke="none"/>'
                '<path d="M0 40h750" stroke="#d9483b" stroke-width="10"/><path d="M0 52h750" stroke="#f6bd3b" '
                'stroke-width="4"/>' + wainscot("#a52f27", "#c2453a", "#7e2018"))
        floor = (f'<rect y="{WALL}" width="750" height="{H - WALL}" fill="#8a5430" stroke="none"/>'
                 + floor_lines("#6a3a1e") +
                 '<path d="M120 330h510l90 360h-690z" fill="#c2453a" stroke="none"/>'
                 '<path d="M134 340h482l84 350M134 340l-84 350" fill="none" stroke="#f6bd3b" stroke-width="5"/>')
    elif scene == 5:
        wall = ('<rect width="750" height="330" fill="#7e2a24" stroke="none"/>'
                + "".join(f'<rect x="{x}" y="150" width="110" height="100" rx="6" fill="#5e1e1a" stroke="#f6bd3b" '
                          f'stroke-width="3"/>' for x in range(20, 750, 150))
                + wainscot("#3b2226", "#4e2c30", "#f6bd3b"))
        floor = (f'<rect y="{WALL}" width="750" height="{H - WALL}" fill="#5a2e22" stroke="none"/>'
                 + floor_lines("#3b1e16", 0.7) +
                 '<path d="M0 346h750M0 680h750" stroke="#f6bd3b" stroke-width="4"/>')
    else:
        wall = ('<rect width="750" height="330" fill="#bfe6cf" stroke="none"/>'
                + "".join(f'<path d="M{x} 90l30-30 30 30-30 30z" fill="none" stroke="#8fd1aa" stroke-width="3"/>'
                          for x in range(-10, 760, 90))
                + '<rect y="252" width="750" height="78" fill="#37865a" stroke="none"/>'
                  '<path d="M0 252h750M0 330h750"/><path d="M0 262h750M0 320h750" stroke="#f6bd3b" stroke-width="4"/>')
        tiles_d = "".join(f"M{x} 330l{(x - 375) * 0.6:.0f} 360" for x in range(-15, 800, 75))
        floor = (f'<rect y="{WALL}" width="750" height="{H - WALL}" fill="#e8f4ee" stroke="none"/>'
                 + floor_lines("#8fd1aa", 0.9) + f'<path d="{tiles_d}" stroke="#8fd1aa" stroke-width="2" '
                 f'fill="none"/>')
    return wall, floor


def place(parts: dict, name: str, x: float, y: float, s: float = 1.0, flip: bool = False) -> str:
    return st.g(parts[name], x, y, s, sx=-s if flip else None)


def props(scene: int, room: str, p: dict) -> str:
    """The props of one room: `main`, `side0` (left) or `side2` (right)."""
    if scene == 1:
        top = place(p, "awning", 375, 0) + place(p, "string_lights", 375, 76)
        return {
            "main": top + place(p, "brick_arch", 470, 290) + place(p, "lantern", 338, 70, 0.9)
            + place(p, "lantern", 600, 80, 0.75) + place(p, "plant", 690, 330) + place(p, "boards", 640, 120),
            "side0": top + place(p, "brick_arch", 250, 290) + place(p, "stool_pile", 640, 340)
            + place(p, "lantern", 520, 80, 0.8) + place(p, "bamboo", 80, 332),
            "side2": top + place(p, "cart", 560, 340) + place(p, "lantern", 200, 80, 0.8)
            + place(p, "plant", 70, 330) + place(p, "boards", 330, 130),
        }[room]
    if scene == 2:
        return {
            "main": place(p, "round_window", 470, 170) + place(p, "lantern", 330, 60, 0.9)
            + place(p, "boards", 640, 110) + place(p, "plant", 690, 330) + place(p, "bench", 620, 360, 0.8),
            "side0": place(p, "shelf", 150, 330) + place(p, "lantern", 480, 60, 0.8) + place(p, "bench", 500, 360)
            + place(p, "round_window", 640, 170, 0.8),
            "side2": place(p, "big_pot", 120, 330, 1.2) + place(p, "steamers", 250, 330)
            + place(p, "boards", 470, 110) + place(p, "plant", 680, 330) + place(p, "lantern", 600, 50, 0.7),
        }[room]
    if scene == 3:
        return {
            "main": place(p, "lattice_window", 470, 170) + place(p, "lantern", 320, 50, 0.8)
            + place(p, "bamboo", 690, 332) + place(p, "scroll", 640, 200),
            "side0": place(p, "lattice_window", 200, 170) + place(p, "lattice_window", 480, 170)
            + place(p, "tea_set", 660, 330) + place(p, "plant", 680, 330),
            "side2": place(p, "shelf", 580, 330) + place(p, "lattice_window", 260, 170)
            + place(p, "bamboo", 60, 332) + place(p, "lantern", 420, 40, 0.7),
        }[room]
    if scene == 4:
        pillars = place(p, "pillar", 24, 330) + place(p, "pillar", 726, 330)
        return {
            "main": pillars + place(p, "screen", 470, 262, 0.9) + place(p, "lantern", 320, 70)
            + place(p, "lantern", 620, 70) + place(p, "vase", 680, 330, 0.8),
            "side0": pillars + place(p, "screen", 240, 262, 0.9) + place(p, "scroll", 520, 210)
            + place(p, "lantern", 400, 60, 0.9) + place(p, "vase", 90, 330, 0.9),
            "side2": pillars + place(p, "screen", 520, 262, 0.9) + place(p, "round_window", 220, 160, 0.9)
            + place(p, "lantern", 380, 60, 0.9),
        }[room]
    if scene == 5:
        top = place(p, "balcony", 375, 120)
        return {
            "main": top + place(p, "lantern_gold", 120, 130) + place(p, "lantern_gold", 620, 130)
            + place(p, "lantern", 340, 0, 0.8) + place(p, "screen", 470, 262, 0.8) + place(p, "vase", 690, 330, 0.8),
            "side0": top + place(p, "lantern_gold", 375, 130) + place(p, "shelf", 160, 330)
            + place(p, "scroll", 560, 220) + place(p, "lantern", 620, 0, 0.7),
            "side2": top + place(p, "lantern_gold", 375, 130) + place(p, "screen", 560, 262, 0.8)
            + place(p, "vase", 100, 330) + place(p, "lantern", 150, 0, 0.7),
        }[room]
    canopy = place(p, "canopy", 375, 0)
    pillars = place(p, "pillar_jade", 24, 330) + place(p, "pillar_jade", 726, 330)
    return {
        "main": pillars + place(p, "dragon", 420, 190, 1.1) + canopy + place(p, "lantern_gold", 160, 70, 0.9)
        + place(p, "lantern_gold", 600, 70, 0.9) + place(p, "vase", 680, 330, 0.8),
        "side0": pillars + place(p, "dragon", 375, 200, 0.9) + canopy + place(p, "vase", 120, 330)
        + place(p, "lantern_gold", 520, 70, 0.9),
        "side2": pillars + place(p, "dragon", 375, 200, 0.9, flip=True) + canopy + place(p, "screen", 560, 262, 0.8)
        + place(p, "lantern_gold", 200, 70, 0.9),
    }[room]


COUNTERS = {1: "cart", 2: "counter_stone", 3: "counter", 4: "counter_lacquer", 5: "counter_lacquer",
            6: "counter_jade"}


def counter(scene: int, p: dict) -> str:
    body = place(p, COUNTERS[scene], 160, 130 if scene != 1 else 170)
    if scene == 2:
        body += place(p, "big_pot", 250, 60, 0.6)
    if scene == 5:
        body += place(p, "tea_set", 90, 52) + place(p, "steamers", 250, 52, 0.55)
    if scene == 6:
        body += place(p, "vase", 260, 52, 0.5) + place(p, "tea_set", 80, 50)
    return st.doc(320, 180 if scene != 1 else 200, body, defs=DEFS)


# Tables from a bare stool table to a banquet table: (top colour, top light, skirt, trim, legs).
TABLES = {
    1: ("#c98a52", "#dea46a", "#9a6030", None, "legs"),
    2: ("#b9773f", "#d8975a", "#8a5430", None, "drum"),
    3: ("#e55c48", "#f0806a", "#b8382f", "#f6bd3b", "drum"),
    4: ("#d9483b", "#f0806a", "#a52f27", "#f6bd3b", "cloth"),
    5: ("#3b2226", "#5e3a3e", "#2a1618", "#f6bd3b", "carved"),
    6: ("#57b37c", "#8fdc8a", "#37865a", "#f6bd3b", "banquet"),
}


def table(level: int) -> str:
    top, light, skirt, trim, kind = TABLES[level]
    body = st.shadow(0, 38, 68, 12, 0.2)
    if kind == "legs":
        body += ('<path d="M-40 4v34M40 4v34M-26 8v26M26 8v26" stroke-width="8"/>'
                 f'<path d="M-52-8h104l-6 14h-92z" fill="{skirt}"/><ellipse cy="-8" rx="56" ry="20" fill="{top}"/>'
                 f'<ellipse cy="-10" rx="36" ry="11" fill="{light}" stroke="none"/>')
    elif kind in ("drum", "cloth"):
        body += (f'<path d="M-50 6c-4 12-4 20-2 28 22 14 82 14 104 0 2-8 2-16-2-28z" fill="{skirt}"/>'
                 + (f'<path d="M-51 27c22 14 80 14 102 0" fill="none" stroke="{trim}"/>' if trim else "")
                 + f'<ellipse rx="56" ry="22" fill="{top}"/><ellipse rx="38" ry="13" fill="{light}" stroke="none"/>')
        if kind == "cloth":
            body += (f'<path d="M-56 0q0 20 10 26 10-8 20 0 12-8 26 0 14-8 26 0 10-8 20 0 10-6 10-26" fill="#fff4dc"/>'
                     f'<ellipse rx="56" ry="22" fill="{top}"/><ellipse rx="38" ry="13" fill="{light}" stroke="none"/>'
                     f'<ellipse rx="46" ry="17" fill="none" stroke="{trim}" stroke-width="3"/>')
    elif kind == "carved":
        body += (f'<path d="M-48 0v34q4 6 10 0v-26M48 0v34q-4 6-10 0v-26" fill="{skirt}" stroke-width="3"/>'
                 f'<path d="M-44 10h88l-6 14h-76z" fill="{skirt}"/><path d="M-30 16h60" stroke="{trim}" '
                 'stroke-width="3"/>'
                 f'<ellipse cy="-2" rx="62" ry="22" fill="{top}"/><ellipse cy="-4" rx="44" ry="13" fill="{light}" '
                 f'stroke="none"/><ellipse cy="-2" rx="54" ry="18" fill="none" stroke="{trim}" stroke-width="3"/>')
    else:
        body += (f'<path d="M-64 0q0 30 12 40h104q12-10 12-40z" fill="{skirt}"/>'
                 f'<path d="M-60 26q60 22 120 0" fill="none" stroke="{trim}" stroke-width="5"/>'
                 f'<path d="M-20 14l20 12 20-12" fill="none" stroke="{trim}" stroke-width="3"/>'
                 f'<ellipse cy="-2" rx="66" ry="24" fill="{top}"/><ellipse cy="-4" rx="48" ry="14" fill="{light}" '
                 f'stroke="none"/><ellipse cy="-2" rx="58" ry="20" fill="none" stroke="{trim}" stroke-width="4"/>'
                 f'<path d="M-66-2l-6-6M66-2l6-6" stroke="{trim}" stroke-width="4"/>')
    if level >= 2:
        pot = ('<path d="M10-8l12-9-4 15M-11-11c-12-2-12 12 0 10" fill="none"/>'
               '<path d="M-13 0c-4-22 30-22 26 0z" fill="#e8f4f0"/><circle cy="-19" r="3" fill="#57b37c" '
               'stroke-width="2"/>')
        body += st.g(pot, 0, -2)
    if level >= 4:
        body += st.g('<path d="M-8 0h16l-2-8h-12z" fill="#e8f4f0" stroke-width="2"/>', -30, 0)
        body += st.g('<path d="M-8 0h16l-2-8h-12z" fill="#e8f4f0" stroke-width="2"/>', 30, 0)
    if level >= 5:
        body += st.g('<circle r="6" fill="#d9483b" stroke-width="2"/><path d="M-3-6l3-6 3 6" fill="#57b37c" '
                     'stroke-width="1.5"/>', -14, 6)
    if level == 6:
        body += st.spark(52, -30, 0.9) + st.spark(-56, -22, 0.7)
    return st.doc(150, 110, body, origin=(75, 56))


# Chairs: (seat colour, leg colour, back colour or None, cushion colour or None).
CHAIRS = {
    1: ("#b9773f", None, None, None),
    2: ("#d8975a", None, None, None),
    3: ("#b9773f", None, None, "#d9483b"),
    4: ("#8a5430", "#8a5430", "#a8643a", "#d9483b"),
    5: ("#3b2226", "#3b2226", "#5e3a3e", "#f6bd3b"),
    6: ("#f6bd3b", "#c98b1c", "#57b37c", "#d9483b"),
}


def chair(level: int) -> str:
    seat, leg, back, cushion = CHAIRS[level]
    body = st.shadow(0, 30, 28, 6)
    if back:
        body += (f'<path d="M-20 0v-56q20-12 40 0v56z" fill="{back}"/>'
                 f'<path d="M-12-4v-44q12-6 24 0v44" fill="none" stroke="{cushion}" stroke-width="4"/>')
    legs = leg or st.INK
    body += f'<path d="M-14 4l-3 24M14 4l3 24" stroke="{legs}" stroke-width="7"/>'
    if leg:
        body += '<path d="M-14 4l-3 24M14 4l3 24" stroke-width="2" opacity=".4"/>'
    body += f'<ellipse rx="22" ry="9" fill="{seat}"/>'
    if cushion:
        body += f'<ellipse cy="-3" rx="16" ry="6" fill="{cushion}" stroke-width="2"/>'
    return st.doc(60, 100, body, origin=(30, 66))


def lock_sign() -> str:
    body = (st.shadow(0, 36, 60, 10) + f'<rect x="-60" y="-30" width="120" height="60" rx="14" fill="#b3a7a0"/>'
            '<rect x="-52" y="-24" width="104" height="10" rx="5" fill="#d0c6bf" stroke="none"/>'
            + st.g('<path d="M-9-4v-8a9 9 0 0 1 18 0v8" fill="none" stroke-width="5"/><rect x="-15" y="-5" '
                   'width="30" height="24" rx="6" fill="#d8b98a"/><circle cy="6" r="3" fill="#4a2a1c" stroke="none"/>',
                   0, -4, 1.3))
    return st.doc(140, 90, body, origin=(70, 44))


def room_svg(scene: int, room: str, parts: dict) -> str:
    wall, floor = scene_style(scene)
    light = (f'<rect y="{WALL}" width="{W}" height="90" fill="url(#floorshade)" stroke="none"/>'
             f'<rect width="{W}" height="70" fill="url(#ceiling)" stroke="none"/>'
             f'<path d="M0 {WALL}h{W}" stroke-width="3"/>')
    return st.doc(W, H, wall + floor + light + props(scene, room, parts), defs=DEFS)


def sprites(art):
    source = art / "rooms" / "props.svg"
    parts = load_svg_parts(source)
    src = [str(source)]
    made = []
    for scene in range(1, 7):
        for room in ("main", "side0", "side2"):
            made.append(Sprite(f"{ROOM}/{scene}/{room}", f"room{scene}", room_svg(scene, room, parts), 1.0,
                               sources=src))
        made.append(Sprite(f"{ITEM}/scene_set_{scene}", f"room{scene}", counter(scene, parts), 1.5, sources=src))
        thumb = room_svg(scene, "main", parts).replace(f'width="{W}" height="{H}"', 'width="300" height="276"', 1)
        made.append(Sprite(f"{ITEM}/scene_{scene}", "scenes", thumb, 1.0, sources=src))
    for level in range(1, 7):
        made.append(Sprite(f"{ITEM}/tables_{level}", "tables", table(level), 1.5))
        made.append(Sprite(f"texture/home/chair/tables{level}", "tables", chair(level), 1.5))
    made.append(Sprite(f"{ITEM}/lock", "tables", lock_sign(), 1.5))
    return made


def skeletons(art):
    """The pop from one table level to the next, and the sweep from one restaurant to the next."""
    def step_clip(old: str, new: str) -> dict:
        return {"duration": 0.6, "loop": False,
                "bones": {"item": {"scale": [[0, 1, 1], [0.2, 1.25, 0.8], [0.3, 0.7, 1.2], [0.45, 1.1, 0.95],
                                             [0.6, 1, 1]]},
                          "flash": {"scale": [[0, 0.2, 0.2], [0.3, 1.6, 1.6], [0.6, 2.2, 2.2]]}},
                "slots": {"item": {"attachment": [[0, old], [0.3, new]]},
                          "flash": {"attachment": [[0, "flash"], [0.6, None]],
                                    "color": [[0, "#ffffffff"], [0.6, "#ffffff00"]]}},
                "events": [[0.3, "swap"]]}

    table_clips = {f"{n}-{n + 1}": step_clip(f"t{n}", f"t{n + 1}") for n in range(1, 6)}
    table_clips["default"] = {"duration": 0.1, "loop": False, "slots": {"item": {"attachment": [[0, "t1"]]}}}
    table_anim = {
        "bones": [{"name": "root"}, {"name": "item", "parent": "root"}, {"name": "flash", "parent": "root"}],
        "slots": [{"name": "flash", "bone": "flash"}, {"name": "item", "bone": "item", "attachment": "t1"}],
        "skins": {"default": {
            "item": {f"t{n}": {"sprite": f"{ITEM}/tables_{n}"} for n in range(1, 7)},
            "flash": {"flash": {"sprite": "texture/fx/merge_flash"}}}},
        "clips": table_clips,
    }
    scene_clips = {}
    for n in range(1, 6):
        scene_clips[f"{n}-{n + 1}"] = {
            "duration": SCENE_SWEEP_SECONDS, "loop": False,
            "bones": {"old": {"translate": [[0, 0, 0], [1.2, -750, 0]]},
                      "new": {"translate": [[0, 750, 0], [1.2, 0, 0]]},
                      "rays": {"rotate": [[0, 0], [1.2, 90]], "scale": [[0, 0, 0], [0.6, 8, 8], [1.2, 0, 0]]}},
            "slots": {"old": {"attachment": [[0, f"s{n}"]]}, "new": {"attachment": [[0, f"s{n + 1}"]]},
                      "rays": {"attachment": [[0, "rays"]]}},
            "events": [[0.6, "swap"]]}
    # The room waits as long as the default clip lasts, so it lasts as long as the sweep it stands for.
    scene_clips["default"] = {"duration": SCENE_SWEEP_SECONDS, "loop": False,
                              "slots": {"old": {"attachment": [[0, None]]}, "new": {"attachment": [[0, None]]},
                                        "rays": {"attachment": [[0, None]]}}}
    scene_anim = {
        "bones": [{"name": "root"}, {"name": "old", "parent": "root"}, {"name": "new", "parent": "root"},
                  {"name": "rays", "parent": "root"}],
        "slots": [{"name": "old", "bone": "old"}, {"name": "new", "bone": "new"}, {"name": "rays", "bone": "rays"}],
        "skins": {"default": {
            "old": {f"s{n}": {"sprite": f"{ROOM}/{n}/main"} for n in range(1, 7)},
            "new": {f"s{n}": {"sprite": f"{ROOM}/{n}/main"} for n in range(1, 7)},
            "rays": {"rays": {"sprite": "texture/fx/rays"}}}},
        "clips": scene_clips,
    }
    return {"table_upgrade": table_anim, "store_scene_change": scene_anim}


def contact_sheets(ctx):
    rooms = [[f"{ROOM}/{s}/{r}" for r in ("side0", "main", "side2")] + [f"{ITEM}/scene_set_{s}"] for s in range(1, 7)]
    tables = [[f"{ITEM}/tables_{n}" for n in range(1, 7)] + [f"{ITEM}/lock"],
              [f"texture/home/chair/tables{n}" for n in range(1, 7)],
              [f"{ITEM}/scene_{n}" for n in range(1, 7)]]
    from pipeline import grid_sheet
    return {"rooms": grid_sheet(ctx, rooms, cell=380), "tables": tables}
