"""Materials and their shop tags, drinks and the drink machine, props and boosts, task icons, achievement banners
and badges, and the pieces of the bargaining game.

Materials and drinks are hand-drawn shapes in assets/art/goods/; the rest is composed here from the kit's shapes.
"""
from artlib import Sprite, load_svg_body, style as st

MATERIALS = ["flour", "pork", "egg", "scallion", "rice", "tofu", "chicken", "shrimp", "hawthorn", "sugar", "chili",
             "fish"]
DRINKS = ["doujiang", "suanmeitang", "longjing", "naicha"]
GOODS = "goods"


def shape(art, name):
    path = art / "goods" / f"{name}.svg"
    return load_svg_body(path), [str(path)]


def icon(body: str, size: int = 80) -> str:
    return st.doc(size, size, st.shadow(0, 32, 28, 5) + body, origin=(size / 2, size / 2 - 2))


def tag(body: str) -> str:
    frame = (f'<path d="M-34-24l12-12h50q6 0 6 6v60q0 6-6 6h-50l-12-12z" fill="{st.CREAM}"/>'
             f'<path d="M-34-24l12-12h50q6 0 6 6v4h-68z" fill="{st.GOLD}" stroke="none"/>'
             f'<circle cx="-22" cy="-24" r="4" fill="#fff"/><path d="M-22-28q-10-16 4-26" fill="none" '
             f'stroke="{st.RED}" stroke-width="3"/>'
             f'<path d="M-34-24l12-12h50q6 0 6 6v60q0 6-6 6h-50l-12-12z" fill="none"/>')
    return st.doc(96, 104, frame + st.g(body, 4, 6, 0.8), origin=(48, 56))


def ring_picture(body: str, size: float = 1.6) -> str:
    ring = (f'<circle r="74" fill="{st.CREAM}" stroke="{st.GOLD}" stroke-width="6"/><circle r="74" fill="none"/>'
            f'<circle r="64" fill="none" stroke="{st.CREAM_DARK}" stroke-width="2"/>')
    return st.doc(160, 160, ring + st.shadow(0, 46, 40, 8) + st.g(body, 0, 4, size), origin=(80, 80))


def drink_machine() -> str:
    body = (st.shadow(50, 156, 48, 7) +
            f'<rect x="8" y="20" width="84" height="132" rx="12" fill="{st.RED}"/>'
            f'<rect x="12" y="24" width="10" height="124" rx="5" fill="#f0806a" stroke="none"/>'
            f'<rect x="4" y="6" width="92" height="22" rx="8" fill="{st.GOLD}"/>'
            f'<rect x="20" y="40" width="60" height="44" rx="6" fill="#bfe3ee"/>'
            '<path d="M30 48l14-4M28 60l20-6" stroke="#fff" stroke-width="3"/>'
            f'<rect x="24" y="94" width="52" height="36" rx="6" fill="{st.WOOD_DARK}"/>'
            '<path d="M50 94v10" stroke="#c8d8dc" stroke-width="6"/>'
            '<path d="M40 112h20l-3 16h-14z" fill="#d8b08a" stroke-width="2"/>'
            f'<circle cx="30" cy="140" r="4" fill="{st.JADE}" stroke-width="2"/><circle cx="44" cy="140" r="4" '
            f'fill="{st.GOLD}" stroke-width="2"/>')
    return st.doc(100, 164, body)


def coins(n: int, x: float = 0, y: float = 0) -> str:
    coin = (f'<circle r="13" fill="{st.GOLD}"/><circle r="9" fill="none" stroke="{st.GOLD_LIGHT}" '
            'stroke-width="2"/><rect x="-3.5" y="-3.5" width="7" height="7" fill="#b9791b" stroke-width="1.5"/>')
    spots = [(0, 0)] if n == 1 else [(-8, 6), (8, -6)] if n == 2 else [(-12, 8), (0, -6), (12, 8)]
    return "".join(st.g(coin, x + a, y + b) for a, b in spots)


BOOSTS = {
    1: lambda: coins(2),
    201: lambda: coins(3),
    2: lambda: (f'<path d="M-22 10c-3-12 6-18 12-20 7 2 16 8 13 20-5 5-20 5-25 0z" fill="#fffaf0"/>'
                f'<path d="M4 10c-3-12 6-18 12-20 7 2 16 8 13 20-5 5-20 5-25 0z" fill="#fffaf0"/>'
                f'<path d="M-10-22q10-12 20 0" fill="none" stroke="{st.JADE}" stroke-width="5"/>'
                f'<path d="M6-26l5 5-7 2z" fill="{st.JADE}" stroke-width="2"/>' + st.spark(0, -4, 0.8)),
    3: lambda: (f'<path d="M-20 14c-4-16 8-24 20-26 12 2 24 10 20 26-8 7-32 7-40 0z" fill="#fffaf0"/>'
                f'<path d="M0-30l12 12h-7v12h-10v-12h-7z" fill="{st.JADE}"/>'
                f'<path d="M14-30l8 8h-5v8h-6v-8h-5z" fill="{st.JADE}" stroke-width="2"/>'),
    4: lambda: (f'<path d="M-22 22c-6-14-4-28 3-34l-3-6h32l-3 6c7 6 9 20 3 34z" fill="#fff8ea"/>'
                f'<path d="M10-4a14 14 0 0 1 0 28z" fill="{st.GOLD}"/><path d="M10-4v28" stroke-width="3"/>'
                f'<path d="M18 2l-4 18" stroke="{st.RED}" stroke-width="3"/>'),
    5: lambda: (f'<path d="M-24 10c0-30 48-30 48 0z" fill="#e9edf0"/><rect x="-28" y="8" width="56" height="8" rx="4" '
                f'fill="{st.GOLD}"/><circle cy="-18" r="4" fill="{st.GOLD}"/>'
                f'<path d="M-18 26a20 12 0 0 0 36 0" fill="none" stroke="{st.JADE}" stroke-width="5"/>'
                f'<path d="M18 18l4 10-10 0z" fill="{st.JADE}" stroke-width="2"/>'),
    6: lambda: (f'<path d="M-16-24h32M-16 24h32" stroke-width="6"/><path d="M-12-22h24q0 14-10 22 10 8 10 22h-24'
                f'q0-14 10-22-10-8-10-22z" fill="#dff1f8"/><path d="M-8 18h16l-8-8z" fill="{st.GOLD}" '
                f'stroke="none"/><path d="M-6-16h12l-6 8z" fill="{st.GOLD}" stroke="none"/>'),
}


def boost_icon(value: int, round_badge: bool) -> str:
    kind = value % 100
    inner = BOOSTS[value]() if value in BOOSTS else BOOSTS[kind]()
    permanent = value >= 100 and value != 201
    if round_badge:
        rim = st.GOLD if permanent else st.SKY
        body = (f'<circle r="30" fill="{st.CREAM}" stroke="{rim}" stroke-width="5"/><circle r="30" fill="none"/>'
                + st.g(inner, 0, 2, 0.8))
        if permanent:
            body += f'<path d="M-14 26q14 10 28 0l4 8q-18 10-36 0z" fill="{st.RED}" stroke-width="2"/>'
        return st.doc(72, 76, body, origin=(36, 36))
    back = st.GOLD if permanent else st.SKY
    body = (f'<rect x="-36" y="-36" width="72" height="72" rx="16" fill="{back}"/>'
            f'<rect x="-30" y="-30" width="60" height="60" rx="12" fill="{st.CREAM}" stroke="none"/>'
            + st.g(inner, 0, 0, 0.95))
    if permanent:
        body += st.spark(26, -26, 1.1)
    if value == 201:
        body += st.spark(-26, -26, 0.9) + st.spark(26, -26, 0.9)
    return st.doc(80, 80, body, origin=(40, 40))


TASKS = {
    "hand": ('<path d="M-14 20v-20l-6-10q-2-6 4-6l6 8v-18q0-5 5-5t5 5v14l2-18q1-5 6-4t4 5l-2 18 6-12q3-4 7-2t2 6'
             'l-8 20v19z" fill="#ffdcb8"/>'),
    "order_tag": (f'<path d="M-24-26h48v56l-8-6-8 6-8-6-8 6-8-6-8 6z" fill="#fff"/>'
                  '<path d="M-14-14h28M-14-4h28M-14 6h18" stroke="#b9b0bd" stroke-width="3"/>'
                  f'<circle cx="14" cy="16" r="7" fill="{st.GOLD}" stroke-width="2"/>'),
    "icon_shop": ('<rect x="-20" y="-2" width="40" height="26" rx="2" fill="#eccb8e"/>'
                  '<path d="M-26 0l6-20h40l6 20z" fill="#d9483b"/><path d="M-8-20l-3 20M8-20l3 20" stroke="#fff" '
                  'stroke-width="5"/><rect x="-6" y="8" width="12" height="16" fill="#7a4526"/>'),
    "icon_search": (f'<circle cx="-4" cy="-4" r="16" fill="#dff1f8"/><path d="M-12-10a9 9 0 0 1 8-6" stroke="#fff" '
                    f'stroke-width="4" fill="none"/><path d="M8 8l14 14" stroke-width="9"/>'
                    f'<path d="M8 8l14 14" stroke="{st.WOOD}" stroke-width="4"/>'),
    "icon_calculator": ('<rect x="-20" y="-26" width="40" height="52" rx="6" fill="#5d5560"/>'
                        '<rect x="-14" y="-20" width="28" height="12" rx="2" fill="#bfe8c8"/>'
                        + "".join(f'<rect x="{-14 + i * 10}" y="{-2 + j * 10}" width="7" height="7" rx="1.5" '
                                  f'fill="{"#f6bd3b" if (i, j) == (2, 2) else "#fff4dc"}" stroke-width="1.5"/>'
                                  for i in range(3) for j in range(3))),
    "scene_tag": ('<path d="M-26 24v-30l26-20 26 20v30z" fill="#fff4dc"/><path d="M-32-4l32-26 32 26" fill="none" '
                  'stroke="#d9483b" stroke-width="7"/><rect x="-8" y="6" width="16" height="18" fill="#7a4526"/>'
                  '<circle cx="-16" cy="0" r="5" fill="#d9483b" stroke-width="2"/>'),
    "icon_tables": ('<path d="M-24 8v16M24 8v16" stroke-width="6"/><path d="M-30 0h60l-4 10h-52z" fill="#b8382f"/>'
                    '<ellipse cy="-2" rx="32" ry="10" fill="#e55c48"/><path d="M-8-6c-2-12 18-12 16 0z" '
                    'fill="#e8f4f0" stroke-width="2"/>'),
}


def task_icon(name: str) -> str:
    return st.doc(72, 72, f'<circle r="34" fill="{st.CREAM}" stroke="{st.CREAM_DARK}" stroke-width="3"/>'
                          + st.g(TASKS[name], 0, 0, 0.9), origin=(36, 36))


SCENE_COLOURS = {1: ("#c8735a", "#f6bd3b"), 2: ("#57b37c", "#fff4dc"), 3: ("#58b6e0", "#fff4dc"),
                 4: ("#d9483b", "#f6bd3b"), 5: ("#7e2a24", "#f6bd3b"), 6: ("#37865a", "#f6bd3b")}


def building(scene: int) -> str:
    return st.doc(100, 100, building_body(scene), origin=(50, 56))


def building_body(scene: int) -> str:
    """A small picture of a restaurant from outside, growing with its rank."""
    wall, trim = SCENE_COLOURS[scene]
    floors = 1 if scene <= 2 else 2 if scene <= 4 else 3
    body = st.shadow(0, 40, 44, 7)
    w = 30 + scene * 4
    for f in range(floors):
        y = 36 - 24 * (f + 1)
        fw = w - f * 6
        body += (f'<rect x="{-fw + 6}" y="{y}" width="{2 * fw - 12}" height="24" fill="{wall}"/>'
                 f'<rect x="-8" y="{y + 8}" width="16" height="16" fill="{st.WOOD_DARK}" stroke-width="2"/>'
                 f'<path d="M{-fw} {y + 2}l{fw}-14 {fw} 14z" fill="{trim if f == floors - 1 else st.RED}"/>')
    if scene == 1:
        body = (st.shadow(0, 40, 44, 7) + '<path d="M-34-6h68l-6 16h-56z" fill="#d9483b"/>'
                '<rect x="-30" y="10" width="60" height="22" rx="4" fill="#b9773f"/>'
                '<circle cx="-18" cy="34" r="7" fill="#5d5560"/><circle cx="18" cy="34" r="7" fill="#5d5560"/>')
    body += st.g('<ellipse cy="8" rx="6" ry="5" fill="#d9483b" stroke-width="2"/>', -w + 6, 36 - 24 * floors)
    return body


def banner(scene: int) -> str:
    wall, trim = SCENE_COLOURS[scene]
    body = (f'<path d="M8 8h584l-16 36 16 36h-584l16-36z" fill="{wall}"/>'
            f'<path d="M8 8h584l-16 36 16 36h-584l16-36z" fill="none"/>'
            f'<path d="M30 20h540" stroke="{trim}" stroke-width="4"/><path d="M30 68h540" stroke="{trim}" '
            'stroke-width="4"/>'
            + "".join(st.g('<circle r="6" fill="#fff4dc" opacity=".5" stroke="none"/>', x, 44)
                      for x in range(60, 560, 80))
            + st.g(building_body(scene), 520, 40, 0.8))
    return st.doc(600, 88, body)


def medal(n: int) -> str:
    wall, trim = SCENE_COLOURS[n]
    body = (f'<path d="M-16-40l-10 30h16l10-16 10 16h16l-10-30z" fill="{st.RED}"/>'
            f'<circle cy="8" r="30" fill="{st.GOLD}"/><circle cy="8" r="22" fill="{wall}" stroke="{st.GOLD_DARK}"/>'
            + "".join(st.g('<path d="M0-6l1.8 3.6 4 .6-2.9 2.8.7 4L0 3 -3.6 5l.7-4-2.9-2.8 4-.6z" fill="#fff3c0" '
                           'stroke-width="1"/>', (i - (n - 1) / 2) * 9, 8) for i in range(n))
            + '<path d="M-20-4a22 22 0 0 1 14-14" stroke="#fff3c0" stroke-width="3" fill="none"/>')
    return st.doc(80, 96, body, origin=(40, 52))


def unlock_icon(scene: int) -> str:
    wall, _ = SCENE_COLOURS[scene]
    return st.doc(100, 100, f'<circle r="46" fill="{wall}"/><circle r="38" fill="{st.CREAM}" stroke="none"/>'
                            + st.g(building_body(scene), 0, -6, 0.8),
                  origin=(50, 50))


HANDS = {
    "rock": '<circle r="22" fill="#ffdcb8"/><path d="M-16-4h32M-16 6h32M-12 14h24" stroke-width="2.5"/>',
    "cloth": ('<path d="M-18 20v-22l-8-16q0-6 6-4l8 14v-22q0-6 6-6t6 6v20l4-24q2-6 8-4t4 6l-4 24 8-14q4-4 8-2t2 '
              '6l-10 26v14z" fill="#ffdcb8"/>'),
    "scissors": ('<path d="M-16 22v-18l-8-28q0-6 6-6t8 6l6 22 8-24q2-6 8-4t4 6l-8 28v18z" fill="#ffdcb8"/>'
                 '<circle cx="-2" cy="12" r="8" fill="#ffdcb8" stroke="none"/>'),
}


def mora_sprites() -> list[Sprite]:
    made = [Sprite(f"texture/mora/{name}", "mora", st.doc(72, 72, f'<circle r="34" fill="{st.CREAM}" '
                                                                   f'stroke="{st.GOLD}" stroke-width="4"/>'
                                                                   + st.g(body, 0, 0, 1.0), origin=(36, 36)))
            for name, body in HANDS.items()]
    vs = (f'<path d="M-60-30l50-10 10 40-50 10z" fill="{st.SKY}"/><path d="M60 30l-50 10-10-40 50-10z" '
          f'fill="{st.RED}"/><path d="M-12-34l30-6-14 30 16-2-34 46 10-34-14 2z" fill="{st.GOLD}"/>')
    made.append(Sprite("texture/mora/vs_round", "mora", st.doc(140, 100, vs, origin=(70, 50))))
    for n in range(1, 6):
        pips = "".join(f'<circle cx="{(i - 2) * 18}" cy="0" r="6" fill="{st.GOLD if i < n else "#8c8290"}" '
                       f'stroke-width="2"/>' for i in range(5))
        made.append(Sprite(f"texture/mora/round_{n}", "mora", st.doc(110, 30, f'<rect x="-52" y="-13" width="104" '
                                                                               f'height="26" rx="13" '
                                                                               f'fill="{st.INK}"/>{pips}',
                                                                   origin=(55, 15))))
    for n in range(1, 5):
        angle = 360 * n / 4
        import math
        x = 30 * math.sin(math.radians(angle))
        y = -30 * math.cos(math.radians(angle))
        large = 1 if angle > 180 else 0
        wedge = (f'<path d="M0 0V-30A30 30 0 {large} 1 {x:.2f} {y:.2f}z" fill="{st.GOLD}" stroke-width="2"/>'
                 if n < 4 else f'<circle r="30" fill="{st.GOLD}" stroke-width="2"/>')
        made.append(Sprite(f"texture/mora/countdown_{n}", "mora",
                           st.doc(80, 80, f'<circle r="36" fill="{st.CREAM}" stroke="{st.RED}" stroke-width="5"/>'
                                          f'<circle r="36" fill="none"/>{wedge}', origin=(40, 40))))
    return made


def sprites(art):
    made = []
    for name in MATERIALS:
        body, src = shape(art, name)
        made.append(Sprite(f"texture/home/build_dish/material/{name}", GOODS, icon(body), 1.5, sources=src))
        made.append(Sprite(f"texture/home/build_dish/material/{name}_tag", GOODS, tag(body), 1.5, sources=src))
    for name in DRINKS:
        body, src = shape(art, name)
        made.append(Sprite(f"texture/home/drink_machine/drink_icon/{name}", GOODS, icon(body), 1.5, sources=src))
        made.append(Sprite(f"texture/home/drink_machine/drink_handbook/{name}", "handbook", ring_picture(body), 1.0,
                           sources=src))
    made.append(Sprite("texture/home/drink_machine/machine", "ui", drink_machine(), 1.5, pivot=(0.5, 0.0)))
    for value in (1, 101, 201, 2, 102, 3, 103, 4, 104, 5, 105, 6, 106):
        made.append(Sprite(f"texture/home/prop/{value}", GOODS, boost_icon(value, False), 1.5))
        made.append(Sprite(f"texture/home/buff/{value}", GOODS, boost_icon(value, True), 1.5))
    for name in TASKS:
        made.append(Sprite(f"texture/home/achievement/task/{name}", GOODS, task_icon(name), 1.5))
    for n in range(1, 7):
        made.append(Sprite(f"texture/home/achievement/banner_bg/achm_scene{n}", "achievement", banner(n), 1.5,
                           border=(40, 0, 40, 0)))
        made.append(Sprite(f"texture/home/achievement/banner_scene_icon/scene_set{n}", "achievement", building(n),
                           1.5))
        made.append(Sprite(f"texture/home/achievement/unlock_scene_icon/icon_scene{n}", "achievement",
                           unlock_icon(n), 1.5))
        made.append(Sprite(f"texture/home/achievement/badge/badge{n}", "achievement", medal(n), 1.5))
    made += mora_sprites()
    return made
