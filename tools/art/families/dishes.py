"""Every dish at every level, its picture while it is being cooked (level 0) and its handbook picture.

A dish is one hand-drawn piece (assets/art/dishes/<icon>.svg). Its levels are composed from it: more pieces as
the level rises, on a plate for levels 1-3, in a bamboo steamer for 4-8 and on a gold platter from 9. Special
dishes fill two by two tiles and show their five pictures on ever finer tableware.
"""
from artlib import Sprite, load_svg_body, style as st

NORMAL = ["baozi", "jiaozi", "tanghulu", "niuroumian", "chunjuan", "shaomai", "xiaolongbao", "congyoubing", "zongzi",
          "mapodoufu", "gongbaojiding", "chaofan", "huntun", "tangyuan", "guotie", "chashao", "danta", "luroufan",
          "jianbing", "yuebing"]
SPECIAL = ["zhengyu", "kaoya", "dongporou", "shizitou", "huoguo", "fotiaoqiang"]
NORMAL_LEVELS = 12
SPECIAL_PICTURES = 5
SCALE = 1.0
HANDBOOK_SCALE = 1.0

# Wide dishes in bowls spread out instead of heaping up.
BOWLS = {"niuroumian", "huntun", "tangyuan", "luroufan", "mapodoufu"}

HEAP = {
    1: [(0, 10)],
    2: [(-16, 8), (16, 12)],
    3: [(0, -1), (-19, 15), (19, 15)],
    4: [(-13, -2), (13, -2), (-22, 15), (22, 15)],
    5: [(0, -12), (-20, 0), (20, 0), (-11, 15), (11, 15)],
    6: [(0, -16), (-14, -4), (14, -4), (-26, 12), (0, 15), (26, 12)],
}
SPREAD = {
    1: [(0, 10)],
    2: [(-17, 6), (17, 12)],
    3: [(-20, 2), (20, 2), (0, 14)],
    4: [(-20, 0), (20, 0), (-20, 15), (20, 15)],
    5: [(-22, -2), (22, -2), (0, 0), (-22, 15), (22, 15)],
    6: [(-24, -2), (0, -4), (24, -2), (-24, 15), (0, 16), (24, 15)],
}
PIECE_SCALE = {1: 1.1, 2: 0.92, 3: 0.86, 4: 0.78, 5: 0.72, 6: 0.66}

PLATE = (st.shadow(0, 14, 46, 10) + f'<ellipse cy="4" rx="46" ry="18" fill="#fff"/>'
         f'<ellipse cy="3" rx="35" ry="12" fill="#eef4f6" stroke="{st.SKY}" stroke-width="2"/>')
STEAMER = (st.shadow(0, 26, 46, 10) + '<path d="M-45 0v16c10 18 80 18 90 0v-16z" fill="#dca75a"/>'
           '<path d="M-44 9c12 16 76 16 88 0" fill="none" stroke="#a9722f" stroke-width="2.5"/>'
           '<ellipse rx="45" ry="16" fill="#f0cd8a"/><ellipse cy="1" rx="37" ry="11" fill="#8fc46b" stroke="none"/>')
STEAMER_BASE = ('<path d="M-45 14v14c10 18 80 18 90 0v-14z" fill="#c8914a"/>'
                '<path d="M-44 22c12 16 76 16 88 0" fill="none" stroke="#a9722f" stroke-width="2.5"/>')
PLATTER = ('<circle cy="-14" r="58" fill="url(#glow)" stroke="none"/>' + st.shadow(0, 30, 40, 8) +
           '<path d="M-20 16l-8 14h56l-8-14z" fill="#dd9a24"/>'
           f'<ellipse cy="4" rx="50" ry="18" fill="{st.GOLD}"/><path d="M-40 -2a42 12 0 0 1 30-8" fill="none" '
           f'stroke="#fff3c0" stroke-width="3"/><ellipse cy="3" rx="40" ry="12" fill="{st.RED}" stroke-width="2"/>')
WOK = ('<path d="M-30 20h60l-6 8h-48z" fill="#5d5560"/>'
       '<path d="M-18 26q-6 10 6 8 0 8 12 2 8 8 14-2 10 4 6-8z" fill="#f6bd3b" stroke="#e0602a" stroke-width="2"/>'
       '<path d="M-50-2h-8M50-2h8" stroke-width="6"/>'
       '<path d="M-48-4c4 26 92 26 96 0z" fill="#4f4a57"/><path d="M-40 4c12 14 70 14 80 0" fill="none" '
       'stroke="#7d7685" stroke-width="3"/>')
STEAM = ('<path d="M-14-36q-8-10 0-18t0-16M10-34q-8-10 0-18t0-16" fill="none" stroke="#fff" stroke-width="5" '
         'opacity=".85"/>')


def piece(art, icon: str) -> tuple[str, str]:
    path = art / "dishes" / f"{icon}.svg"
    return load_svg_body(path), str(path)


def normal_level(shape: str, icon: str, level: int) -> str:
    if level <= 3:
        vessel, count, extra = PLATE, level, ""
    elif level <= 8:
        count = level - 3
        vessel = (STEAMER_BASE if level >= 7 else "") + STEAMER
        extra = ""
    else:
        count = level - 6
        vessel = PLATTER
        sparks = [(38, -34, 1.0), (-36, -36, 0.7), (40, 8, 0.6), (-42, 2, 0.8)][: level - 8]
        extra = "".join(st.spark(x, y, s) for x, y, s in sparks)
    layout = (SPREAD if icon in BOWLS else HEAP)[count]
    size = PIECE_SCALE[count] * (0.82 if icon in BOWLS else 1.0)
    lift = -8 if level >= 9 else (-4 if level >= 4 else 0)
    food = "".join(st.g(shape, x, y + lift - 6, size) for x, y in layout)
    body = vessel + food + extra
    return st.doc(120, 120, body, defs=st.glow_def(), origin=(60, 66))


def cooking(shape: str, size: float, wide: bool) -> str:
    body = WOK + st.g(shape, 0, -2, size) + STEAM
    if wide:
        return st.doc(240, 240, st.g(body, 0, 0, 1.9), origin=(120, 136))
    return st.doc(120, 120, body, origin=(60, 72))


def handbook(shape: str, size: float, wide: bool) -> str:
    ring = (f'<circle r="74" fill="{st.CREAM}" stroke="{st.GOLD}" stroke-width="6"/>'
            f'<circle r="74" fill="none"/><circle r="64" fill="none" stroke="{st.CREAM_DARK}" stroke-width="2"/>')
    plate = st.g(PLATE, 0, 22, 1.35 if not wide else 1.5)
    food = st.g(shape, 0, 18, size)
    return st.doc(160, 160, ring + plate + food, origin=(80, 80))


BIG_PLATE = (st.shadow(0, 34, 100, 16) + '<ellipse cy="14" rx="104" ry="34" fill="#fff"/>'
             f'<ellipse cy="12" rx="84" ry="24" fill="#eef4f6" stroke="{st.SKY}" stroke-width="2.5"/>')
BLUE_DISH = (st.shadow(0, 40, 104, 16) + '<path d="M-106 8c4 30 208 30 212 0v12c-6 34-206 34-212 0z" fill="#3f6f9e"/>'
             '<ellipse cy="8" rx="106" ry="34" fill="#fff"/><ellipse cy="8" rx="90" ry="26" fill="#eef4f6" '
             'stroke="#3f6f9e" stroke-width="3"/><path d="M-96 4q-6-10 8-14M96 4q6-10-8-14" fill="none" '
             'stroke="#3f6f9e" stroke-width="3"/>')
GOLD_PLATTER = ('<path d="M-44 30l-16 24h120l-16-24z" fill="#dd9a24"/>' + st.shadow(0, 56, 80, 12) +
                f'<ellipse cy="14" rx="108" ry="36" fill="{st.GOLD}"/><path d="M-90 4a92 26 0 0 1 60-18" '
                f'fill="none" stroke="#fff3c0" stroke-width="4"/><ellipse cy="12" rx="88" ry="26" fill="{st.RED}" '
                f'stroke-width="2.5"/>')
GARNISH = ('<g fill="#57b37c"><path d="M-96 8q-16-22 8-26 8 14-8 26z"/><path d="M90 10q20-18 4-30-14 10-4 30z"/>'
           '</g><g fill="#f08a3a" stroke-width="2"><circle cx="-70" cy="26" r="6"/><circle cx="74" cy="26" r="6"/></g>')


BIG_STEAMER = (st.shadow(0, 52, 104, 14) + '<path d="M-100 0v30c20 34 180 34 200 0v-30z" fill="#dca75a"/>'
               '<path d="M-98 16c24 30 172 30 196 0" fill="none" stroke="#a9722f" stroke-width="3"/>'
               '<ellipse rx="100" ry="32" fill="#f0cd8a"/><ellipse cy="2" rx="84" ry="23" fill="#8fc46b" '
               'stroke="none"/>')
BIG_STEAMER_BASE = ('<path d="M-100 26v24c20 34 180 34 200 0v-24z" fill="#c8914a"/>'
                    '<path d="M-98 40c24 30 172 30 196 0" fill="none" stroke="#a9722f" stroke-width="3"/>')


def special_level(shape: str, picture: int) -> str:
    """Pictures 1 to 5 show levels 1-2, 3-4, 5-6, 7-8 and 9-10: plate, fine dish, steamer, double steamer, platter."""
    defs = st.glow_def()
    sparks = ""
    lift = 0
    if picture == 1:
        vessel = BIG_PLATE
    elif picture == 2:
        vessel = BLUE_DISH + GARNISH
    elif picture == 3:
        vessel, lift = BIG_STEAMER, -6
    elif picture == 4:
        vessel, lift = BIG_STEAMER_BASE + BIG_STEAMER + GARNISH, -8
        sparks = st.spark(88, -70, 1.0)
    else:
        vessel = '<circle cy="-30" r="118" fill="url(#glow)" stroke="none"/>' + GOLD_PLATTER + GARNISH
        sparks = st.spark(90, -80, 1.6) + st.spark(-92, -60, 1.1) + st.spark(70, 30, 0.9)
        lift = -4
    food = st.g(shape, 0, lift, 0.9 + 0.04 * picture)
    return st.doc(240, 240, vessel + food + sparks, defs=defs, origin=(120, 142))


def sprites(art):
    made = []
    for icon in NORMAL:
        shape, source = piece(art, icon)
        group = f"dish_{icon}"
        base = f"texture/home/build_dish/dish/{icon}/{icon}"
        made.append(Sprite(base + "0", group, cooking(shape, 0.8, False), SCALE, sources=[source]))
        for level in range(1, NORMAL_LEVELS + 1):
            made.append(Sprite(f"{base}{level}", group, normal_level(shape, icon, level), SCALE, sources=[source]))
        made.append(Sprite(f"texture/home/build_dish/dish_handbook/{icon}", "handbook",
                           handbook(shape, 1.5 if icon not in BOWLS else 1.25, False), HANDBOOK_SCALE,
                           sources=[source]))
    for icon in SPECIAL:
        shape, source = piece(art, icon)
        group = f"dish_{icon}"
        base = f"texture/home/build_dish/dish/{icon}/{icon}"
        made.append(Sprite(base + "0", group, cooking(shape, 0.36, True), SCALE, sources=[source]))
        for picture in range(1, SPECIAL_PICTURES + 1):
            made.append(Sprite(f"{base}{picture}", group, special_level(shape, picture), SCALE, sources=[source]))
        made.append(Sprite(f"texture/home/build_dish/dish_handbook/{icon}", "handbook", handbook(shape, 0.62, True),
                           HANDBOOK_SCALE, sources=[source]))
    return made


def contact_sheets(ctx):
    base = "texture/home/build_dish/dish"
    normal = [[f"{base}/{icon}/{icon}{n}" for n in range(0, NORMAL_LEVELS + 1)]
              + [f"texture/home/build_dish/dish_handbook/{icon}"] for icon in NORMAL]
    special = [[f"{base}/{icon}/{icon}{n}" for n in range(0, SPECIAL_PICTURES + 1)]
               + [f"texture/home/build_dish/dish_handbook/{icon}"] for icon in SPECIAL]
    glance = [[f"{base}/{icon}/{icon}{n}" for icon in NORMAL[:10]] for n in (1, 4, 9)] + \
             [[f"{base}/{icon}/{icon}{n}" for icon in NORMAL[10:]] for n in (1, 4, 9)]
    return {"dishes": normal, "dishes_special": special, "dishes_glance": glance}
