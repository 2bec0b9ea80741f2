"""Whole pictures: the map of the areas to explore, the login backgrounds and the game's name, the opening story
in five scenes and a closing one, the gift box and the application's icon.

The story's people are posed from the same parts and skeleton as in the restaurant.
"""
import importlib.util
from pathlib import Path

from artlib import Sprite, load_svg_parts, style as st
from artlib.pose import merged, pose_svg

HERE = Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("people_parts", HERE / "people.py")
people = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(people)

DEFS = (st.glow_def() +
        '<linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#4b4a8f"/><stop offset=".6" stop-color="#e9857a"/>'
        '<stop offset="1" stop-color="#ffd58a"/></linearGradient>'
        '<linearGradient id="night" x2="0" y2="1"><stop stop-color="#2c2f5e"/><stop offset=".7" stop-color="#7c5a86"/>'
        '<stop offset="1" stop-color="#e9857a"/></linearGradient>'
        '<linearGradient id="river" x2="0" y2="1"><stop stop-color="#bfe3ee"/><stop offset="1" stop-color="#fff4dc"/>'
        '</linearGradient>')

# Where each area's landmark stands on the map, in map pixels from its top left.
AREAS = {0: (190, 860), 1: (520, 760), 2: (250, 560), 3: (560, 420), 4: (200, 260), 5: (500, 130)}


def landmark(area: int) -> str:
    if area == 0:  # morning market: stalls with awnings
        return ('<rect x="-50" y="-30" width="40" height="30" fill="#eccb8e"/><path d="M-56-30l6-20h40l6 20z" '
                'fill="#d9483b"/><rect x="10" y="-30" width="40" height="30" fill="#eccb8e"/>'
                '<path d="M4-30l6-20h40l6 20z" fill="#57b37c"/><g fill="#f6bd3b" stroke-width="2">'
                '<circle cx="-38" cy="-10" r="5"/><circle cx="-24" cy="-10" r="5"/></g>'
                '<g fill="#d9483b" stroke-width="2"><circle cx="22" cy="-10" r="5"/><circle cx="36" cy="-10" r="5"/>'
                '</g>')
    if area == 1:  # golden rice fields
        return ('<path d="M-70 0q70-30 140 0z" fill="#f6bd3b"/>' + "".join(
            f'<path d="M{x} 0v-30q6-6 0-14" fill="none" stroke="#c98b1c" stroke-width="3"/>'
            for x in range(-50, 60, 20)) + '<path d="M-20-40l20-16 20 16v20h-40z" fill="#b9773f"/>'
            '<path d="M-26-40l26-22 26 22" fill="none" stroke="#7a4526" stroke-width="5"/>')
    if area == 2:  # bean town: houses and a mill
        return ('<rect x="-50" y="-36" width="36" height="36" fill="#fff4dc"/><path d="M-56-36l24-20 24 20z" '
                'fill="#3f6f9e"/><rect x="-4" y="-46" width="44" height="46" fill="#fff4dc"/>'
                '<path d="M-10-46l28-24 28 24z" fill="#3f6f9e"/><rect x="10" y="-24" width="14" height="24" '
                'fill="#7a4526"/><circle cx="56" cy="-20" r="16" fill="#b9773f"/><path d="M56-36v32M40-20h32" '
                'stroke-width="3"/>')
    if area == 3:  # fishing harbour: boat and lighthouse
        return ('<path d="M-60-10h70l-12 16h-46z" fill="#d9483b"/><path d="M-26-10v-40l26 34z" fill="#fff4dc"/>'
                '<path d="M-26-50v40" stroke-width="3"/><path d="M30 0l6-60h16l6 60z" fill="#fff"/>'
                '<path d="M33-30h22M35-50h18" stroke="#d9483b" stroke-width="6"/>'
                '<circle cx="44" cy="-66" r="8" fill="#f6bd3b"/>')
    if area == 4:  # misty mountain village
        return ('<path d="M-70 0l40-60 20 26 24-46 56 80z" fill="#8fb88f"/><path d="M-6-80l10 18-12-4-10 12z" '
                'fill="#fff" stroke="none"/><path d="M-60-30q30-10 60 0t60 0" stroke="#fff" stroke-width="8" '
                'opacity=".8" fill="none"/><rect x="10" y="-24" width="30" height="24" fill="#fff4dc"/>'
                '<path d="M4-24l21-16 21 16z" fill="#7a4526"/>')
    return ('<rect x="-56" y="-40" width="112" height="40" fill="#d9483b"/><path d="M-70-40l70-30 70 30z" '
            'fill="#f6bd3b"/><path d="M-50-60l50-24 50 24" fill="none" stroke="#c98b1c" stroke-width="4"/>'
            '<rect x="-14" y="-28" width="28" height="28" fill="#7a4526"/><path d="M-40-40v40M40-40v40" '
            'stroke="#f6bd3b" stroke-width="6"/>')


def explore_map() -> str:
    w, h = 750, 1000
    body = (f'<rect width="{w}" height="{h}" fill="#b8dc9a" stroke="none"/>'
            '<path d="M750 0v1000h-120q-60-120 20-260t-20-300 40-240 80-200z" fill="#58b6e0" stroke="none"/>'
            '<path d="M750 0v1000h-120q-60-120 20-260t-20-300 40-240 80-200" fill="none" stroke="#d5f3ff" '
            'stroke-width="10"/>'
            '<path d="M0 680q200-40 300 20t330-40" fill="none" stroke="#58b6e0" stroke-width="34"/>'
            '<path d="M0 680q200-40 300 20t330-40" fill="none" stroke="#8fd1ea" stroke-width="12"/>'
            '<path d="M0 0h750v200q-180 40-380-20t-370 40z" fill="#9cc48a" stroke="none"/>'
            + "".join(f'<path d="M{x} {y}l18-30 18 30z" fill="#6aa86a" stroke-width="2"/>'
                      for x, y in ((60, 420), (96, 430), (330, 330), (620, 250), (40, 760), (400, 940), (300, 880),
                                   (640, 600)))
            + "".join(f'<circle cx="{x}" cy="{y}" r="14" fill="#6aa86a" stroke-width="2"/>'
                      for x, y in ((120, 980), (360, 230), (660, 880), (90, 140), (420, 520)))
            )
    points = [AREAS[i] for i in range(6)]
    road = "M" + " L".join(f"{x} {y}" for x, y in points)
    body += (f'<path d="{road}" fill="none" stroke="#e6c48a" stroke-width="22"/>'
             f'<path d="{road}" fill="none" stroke="#fff4dc" stroke-width="4" stroke-dasharray="14 12"/>')
    for area, (x, y) in AREAS.items():
        body += st.g(st.shadow(0, 2, 70, 14) + landmark(area), x, y)
    return st.doc(w, h, body, defs=DEFS)


def area_icon(area: int) -> str:
    return st.doc(160, 110, st.shadow(0, 2, 70, 12) + landmark(area), origin=(80, 88))


def pin(highlight: bool) -> str:
    if highlight:
        return st.doc(180, 140, '<ellipse rx="84" ry="40" fill="url(#glow)" stroke="none"/>'
                                '<ellipse rx="76" ry="30" fill="none" stroke="#fff3b0" stroke-width="6"/>',
                      defs=st.glow_def(), origin=(90, 70))
    return st.doc(40, 56, f'<path d="M20 54c-8-14-18-24-18-34a18 18 0 0 1 36 0c0 10-10 20-18 34z" fill="{st.RED}"/>'
                          '<circle cx="20" cy="20" r="7" fill="#fff"/>')


class Cast:
    """Poses people from their parts for the story pictures."""

    def __init__(self, art):
        made, self.armatures, _, _ = people.build_all(art)
        self.parts = people.inline_parts(made)

    def person(self, name: str, clip: str | None, t: float, x: float, y: float, s: float = 1.0,
               flip: bool = False) -> str:
        figure = pose_svg(merged(name, self.armatures), clip, t, self.parts)
        return st.g(st.shadow(0, 0, 30, 6) + figure, x, y, s, sx=-s if flip else None)


def street(parts: dict, lit: bool) -> str:
    sky = "url(#dusk)" if lit else "url(#night)"
    body = (f'<rect width="750" height="1000" fill="{sky}" stroke="none"/>'
            '<circle cx="560" cy="180" r="40" fill="#fff6cf" stroke="none"/>'
            '<path d="M0 520l80-60 60 40 90-90 80 70 100-60 90 70 80-40 170 100v70h-750z" fill="#7c5a86" '
            'stroke="none"/>'
            '<path d="M-10 600h210v-190l-20-20h-170z" fill="#b8735a"/><path d="M540 600h220v-230h-200l-20 20z" '
            'fill="#a8643a"/><path d="M560 440h60v60h-60zM650 440h60v60h-60z" fill="#ffd58a"/>'
            '<path d="M20 450h60v60h-60zM110 450h60v60h-60z" fill="#ffd58a"/>'
            '<rect y="600" width="750" height="400" fill="#cdbfa8" stroke="none"/>'
            '<path d="M0 600h750"/><path d="M0 660h750M0 740h750M0 840h750M150 600l-60 400M375 600v400M600 600'
            'l60 400" stroke="#9a8a76" stroke-width="2" opacity=".8"/>')
    if lit:
        body += "".join(st.g(parts["lantern"], x, 260, 0.8) for x in (120, 300, 460, 640))
    return body


def story(art, cast: Cast, number: int) -> str:
    parts = load_svg_parts(art / "rooms" / "props.svg")
    if number == 1:
        body = street(parts, False) + st.g(parts["cart"], 300, 760) + cast.person("boss", "walk", 0.2, 470, 780, 2.2)
    elif number == 2:
        body = (street(parts, True) + st.g(parts["cart"], 280, 760) + st.g(parts["steamers"], 250, 680, 0.9)
                + cast.person("boss", "walk_stop", 0, 380, 760, 2.0)
                + cast.person("2000_boy", "happy_walk", 0.2, 560, 880, 2.0)
                + cast.person("2001_girl", "happy_walk", 0.5, 680, 900, 1.9))
    elif number == 3:
        bun = (st.g('<path d="M-22 2c-4-18 10-28 22-31 12 3 26 13 22 31-8 9-36 9-44 0z" fill="#fffaf0"/>'
                    '<path d="M-20 0c10 6 30 6 40 0-4 8-36 8-40 0z" fill="#ecd9b8" stroke="none"/>'
                    '<path d="M0-28v10M-3-27l-9 10M3-27l9 10" fill="none" stroke="#c9a878" stroke-width="2.5"/>',
                    0, 0, 1))
        plate = ('<ellipse cy="4" rx="46" ry="18" fill="#fff"/><ellipse cy="3" rx="35" ry="12" fill="#eef4f6" '
                 'stroke="#58b6e0" stroke-width="2"/>')
        body = (f'<rect width="750" height="1000" fill="#f7dfb2" stroke="none"/>'
                '<circle cx="375" cy="520" r="340" fill="url(#glow)" stroke="none"/>'
                + st.g(plate + bun, 375, 600, 5)
                + '<path d="M330 380q-20-24 0-46t0-40M420 380q-20-24 0-46t0-40" fill="none" stroke="#fff" '
                  'stroke-width="12" opacity=".9"/>'
                + st.spark(560, 420, 3) + st.spark(200, 460, 2.2) + st.spark(600, 700, 1.6))
    elif number == 4:
        body = (street(parts, True) + st.g(parts["cart"], 240, 740) + cast.person("boss", "happy", 0.2, 330, 740, 1.9)
                + cast.person("2002_MigrantWorkers", "walk_stop", 0, 470, 820, 1.8)
                + cast.person("2004_police", "walk_stop", 0.4, 560, 860, 1.8, True)
                + cast.person("2006_doctor", "happy", 0.1, 650, 800, 1.7)
                + cast.person("2010_foreigner", "walk_stop", 0, 440, 950, 1.9)
                + cast.person("2011_fashionwoman", "happy", 0.3, 600, 970, 1.9)
                + cast.person("2008_Programmer", "walk_stop", 0.8, 110, 920, 1.8, True))
        body += "".join(st.g('<circle r="16" fill="#f6bd3b"/><rect x="-4.5" y="-4.5" width="9" height="9" '
                             'fill="#b9791b" stroke-width="2"/>', x, y, 1.4)
                        for x, y in ((380, 520), (430, 470), (480, 530), (520, 460)))
    elif number == 5:
        cloud = ('<path d="M-200 60a60 60 0 0 1 20-110 90 90 0 0 1 160-40 80 80 0 0 1 150 20 60 60 0 0 1 50 130z" '
                 'fill="#fff4dc"/>')
        hall = ('<rect x="-120" y="-40" width="240" height="70" fill="#d9483b"/><path d="M-150-40l150-70 150 70z" '
                'fill="#f6bd3b"/><path d="M-130-70l130-60 130 60" fill="none" stroke="#c98b1c" stroke-width="6"/>'
                '<rect x="-24" y="-20" width="48" height="50" fill="#7a4526"/><path d="M-80-40v70M80-40v70" '
                'stroke="#f6bd3b" stroke-width="10"/>')
        body = (street(parts, True) + st.g(cloud + st.g(hall, 0, 10, 0.9), 390, 330)
                + '<circle cx="300" cy="560" r="16" fill="#fff4dc"/><circle cx="270" cy="610" r="10" fill="#fff4dc"/>'
                + cast.person("boss", "stop", 0, 250, 800, 2.4) + st.spark(560, 250, 2) + st.spark(220, 300, 1.4))
    else:
        body = (street(parts, True) + '<rect x="120" y="360" width="510" height="300" fill="#b9773f"/>'
                '<rect x="100" y="330" width="550" height="40" rx="8" fill="#7a4526"/>'
                '<rect x="250" y="250" width="250" height="70" rx="10" fill="#3f6f9e"/>'
                + "".join(st.g(parts["lantern"], x, 300, 0.9) for x in (160, 590))
                + st.g(parts["counter"], 375, 660, 1.6) + cast.person("boss", "happy", 0.25, 375, 860, 2.4)
                + cast.person("cook", "walk_stop", 0, 200, 880, 2.0, True)
                + cast.person("1000_waiter", "serve2", 0.3, 560, 890, 2.0))
    return st.doc(750, 1000, body, defs=DEFS)


def login_background(art, cast: Cast, evening: bool) -> str:
    """The street at dusk with the stall (evening), or inside by lantern light with the cook at the counter."""
    parts = load_svg_parts(art / "rooms" / "props.svg")
    if evening:
        body = street(parts, True).replace('height="1000"', 'height="1334"', 1)
        body += '<rect y="1000" width="750" height="334" fill="#cdbfa8" stroke="none"/>'
        body += st.g(parts["cart"], 375, 900, 1.8) + st.g(parts["steamers"], 300, 780, 1.1)
        body += cast.person("boss", "walk_stop", 0, 520, 920, 2.2) + cast.person("2001_girl", "happy", 0.2, 150,
                                                                               1080, 2.2)
    else:
        rows = "".join(f"M0 {y}h750" + "".join(f"M{x} {y}v22" for x in range(0 if (y // 22) % 2 else 24, 760, 48))
                       for y in range(0, 760, 22))
        body = ('<rect width="750" height="1334" fill="#c8735a" stroke="none"/>'
                f'<path d="{rows}" stroke="#a4543e" stroke-width="2.5" fill="none"/>'
                '<rect y="760" width="750" height="574" fill="#d39a5c" stroke="none"/><path d="M0 760h750"/>'
                '<rect y="760" width="750" height="120" fill="url(#ceiling)" stroke="none"/>'
                + st.g(parts["round_window"], 375, 420, 1.9)
                + st.g(parts["boards"], 90, 200, 1.4) + st.g(parts["boards"], 660, 200, 1.4)
                + cast.person("cook", "walk_stop", 0, 375, 900, 2.6)
                + st.g(parts["counter"], 375, 1040, 2.4)
                + st.g(parts["steamers"], 230, 900, 1.2) + st.g(parts["big_pot"], 540, 900, 1.1)
                + "".join(st.g(parts["lantern"], x, 30, 1.5) for x in (110, 640)))
    body += '<rect y="1180" width="750" height="154" fill="#4a2a1c" opacity=".35" stroke="none"/>'
    defs = DEFS + ('<linearGradient id="ceiling" x2="0" y2="1"><stop stop-color="#4a2a1c" stop-opacity=".3"/>'
                   '<stop offset="1" stop-color="#4a2a1c" stop-opacity="0"/></linearGradient>')
    return st.doc(750, 1334, body, defs=defs)


def logo() -> str:
    """The game's name on a red board under a lantern: the one picture that carries text."""
    body = (f'<rect x="20" y="110" width="560" height="130" rx="30" fill="{st.RED_DARK}"/>'
            f'<rect x="28" y="116" width="544" height="110" rx="26" fill="{st.RED}" stroke="none"/>'
            f'<rect x="44" y="124" width="512" height="10" rx="5" fill="#f28a78" stroke="none"/>'
            '<text x="300" y="212" font-family="Noto Sans CJK TC" font-weight="bold" font-size="92" '
            'text-anchor="middle" fill="#4a2a1c" stroke="#4a2a1c" stroke-width="14">燈籠小館</text>'
            '<text x="300" y="212" font-family="Noto Sans CJK TC" font-weight="bold" font-size="92" '
            f'text-anchor="middle" fill="{st.GOLD}" stroke="none">燈籠小館</text>'
            + st.g(LANTERN_ICON, 60, 96, 1.1) + st.g(LANTERN_ICON, 540, 96, 1.1))
    return st.doc(600, 260, body, defs=st.glow_def())


LANTERN_ICON = ('<circle r="70" fill="url(#glow)" stroke="none"/><path d="M0-64v20"/>'
                f'<ellipse rx="44" ry="37" fill="{st.RED}"/><ellipse rx="24" ry="36" fill="{st.RED_LIGHT}" '
                f'stroke="{st.RED_DARK}" stroke-width="2"/><path d="M-30-14a36 28 0 0 1 16-14" stroke="#ffb09a" '
                f'stroke-width="5" fill="none"/><rect x="-18" y="-44" width="36" height="10" rx="4" '
                f'fill="{st.GOLD}"/><rect x="-18" y="34" width="36" height="10" rx="4" fill="{st.GOLD}"/>'
                f'<path d="M0 44v20" stroke="{st.RED}" stroke-width="8"/>')


def app_icon() -> str:
    bun = ('<path d="M-22 2c-4-18 10-28 22-31 12 3 26 13 22 31-8 9-36 9-44 0z" fill="#fffaf0"/>'
           '<path d="M-20 0c10 6 30 6 40 0-4 8-36 8-40 0z" fill="#ecd9b8" stroke="none"/>'
           '<path d="M0-28v10M-3-27l-9 10M3-27l9 10" fill="none" stroke="#c9a878" stroke-width="2.5"/>')
    body = (f'<rect x="6" y="6" width="244" height="244" rx="56" fill="{st.WOOD_DARK}" stroke-width="6"/>'
            f'<rect x="18" y="18" width="220" height="220" rx="46" fill="#f7dfb2" stroke="none"/>'
            + st.g(LANTERN_ICON, 128, 96, 1.3) + st.g(bun, 128, 206, 1.8))
    return st.doc(256, 256, body, defs=st.glow_def())


def gift_box_parts() -> list[Sprite]:
    """The gift box whole, as windows and the dining room show it, and its body and lid apart for its armature."""
    body = (f'<rect x="14" y="40" width="92" height="62" rx="8" fill="{st.RED}"/>'
            f'<rect x="20" y="46" width="10" height="50" rx="4" fill="#f0806a" stroke="none"/>'
            f'<rect x="52" y="40" width="16" height="62" fill="{st.GOLD}"/>')
    lid = (f'<rect x="6" y="26" width="108" height="26" rx="8" fill="{st.RED}"/>'
           f'<rect x="52" y="26" width="16" height="26" fill="{st.GOLD}"/>'
           f'<path d="M60 26c-20-26-44-10-30 0zM60 26c20-26 44-10 30 0z" fill="{st.GOLD}"/>')
    closed = st.shadow(60, 104, 50, 9) + body + st.g(lid, 0, 10)
    return [Sprite("texture/home/gift_box/box", "ui", st.doc(120, 110, closed), 1.5),
            Sprite("texture/home/gift_box/body", "ui", st.doc(120, 110, st.shadow(60, 104, 50, 9) + body), 1.5),
            Sprite("texture/home/gift_box/lid", "ui", st.doc(120, 56, lid), 1.5)]


def special_box() -> str:
    """The reward chest of a special expedition: closed, jade and gold, finer than the everyday gift box."""
    chest = (st.shadow(80, 150, 66, 11)
             + f'<rect x="18" y="64" width="124" height="82" rx="10" fill="{st.JADE}"/>'
             f'<rect x="26" y="72" width="12" height="66" rx="5" fill="{st.JADE_LIGHT}" stroke="none"/>'
             f'<rect x="120" y="72" width="14" height="66" rx="5" fill="{st.JADE_DARK}" stroke="none"/>'
             f'<rect x="18" y="128" width="124" height="18" rx="6" fill="{st.GOLD}"/>'
             f'<rect x="68" y="64" width="24" height="82" fill="{st.GOLD}"/>'
             f'<rect x="72" y="68" width="6" height="74" fill="{st.GOLD_LIGHT}" stroke="none"/>'
             f'<path d="M10 66v-20c0-16 12-24 26-24h88c14 0 26 8 26 24v20z" fill="{st.RED}"/>'
             f'<path d="M22 50c0-10 6-16 16-16h30v8h-30c-5 0-8 3-8 8z" fill="{st.RED_LIGHT}" stroke="none"/>'
             f'<rect x="66" y="22" width="28" height="44" fill="{st.GOLD}"/>'
             f'<rect x="6" y="58" width="148" height="14" rx="6" fill="{st.GOLD}"/>'
             f'<path d="M8 68h144" fill="none" stroke="{st.GOLD_DARK}" stroke-width="3"/>'
             f'<rect x="68" y="86" width="24" height="26" rx="6" fill="{st.RED}"/>'
             f'<circle cx="80" cy="97" r="5" fill="{st.INK}" stroke="none"/>'
             f'<path d="M80 22c-22-28-50-12-34 0zM80 22c22-28 50-12 34 0z" fill="{st.GOLD}"/>'
             f'<circle cx="80" cy="20" r="8" fill="{st.GOLD_DARK}"/>'
             + st.spark(26, 20, 1.1) + st.spark(146, 34, 0.8))
    return st.doc(160, 164, chest)


FULL_SCREEN_SCALE = 1.5


def sprites(art):
    cast = Cast(art)
    made = [Sprite("texture/explore/map", "explore", explore_map(), 1.0)]
    for area in AREAS:
        made.append(Sprite(f"texture/explore/area_{area}", "explore", area_icon(area), 1.5, pivot=(0.5, 0.2)))
    made.append(Sprite("texture/explore/area_highlight", "explore", pin(True), 1.5))
    made.append(Sprite("texture/explore/pin", "explore", pin(False), 1.5, pivot=(0.5, 0.0)))
    # The first screens a player sees fill the whole canvas and the story zooms in slowly: drawn finer than the
    # canvas so their outlines stay crisp on a phone's denser screen.
    made.append(Sprite("texture/login/bg_0", "login", login_background(art, cast, True), FULL_SCREEN_SCALE))
    made.append(Sprite("texture/login/bg_1", "login_alt", login_background(art, cast, False), FULL_SCREEN_SCALE))
    made.append(Sprite("texture/login/logo", "login", logo(), 1.0))
    for number in range(1, 7):
        name = f"scene{number}" if number <= 5 else "end"
        made.append(Sprite(f"texture/story/{name}", f"story{number}", story(art, cast, number), FULL_SCREEN_SCALE))
    made.append(Sprite("texture/app/icon", "app", app_icon(), 1.0))
    made += gift_box_parts()
    made.append(Sprite("texture/explore/box_special", "explore", special_box(), 1.5))
    return made


def files(art):
    """Pictures the game reads as files of their own rather than from an atlas."""
    return {"icon/lantern-kitchen.png": Sprite("icon", "", app_icon(), 1.0)}


STORY_LENGTHS = [5, 5, 2.5, 5, 4, 1]


def skeletons(art):
    story_clips = {}
    for number, length in enumerate(STORY_LENGTHS, start=1):
        story_clips[str(number)] = {
            "duration": length, "loop": False,
            "bones": {"pic": {"scale": [[0, 1, 1], [length, 1.06, 1.06]],
                              "translate": [[0, 0, 0], [length, -10 if number % 2 else 10, 6]]}},
            "slots": {"pic": {"attachment": [[0, f"s{number}"]],
                              "color": [[0, "#ffffff00"], [min(0.5, length / 4), "#ffffffff"]]}},
            "events": [[length, "done"]]}
    story_anim = {
        "bones": [{"name": "root"}, {"name": "pic", "parent": "root"}],
        "slots": [{"name": "pic", "bone": "pic"}],
        "skins": {"default": {"pic": {f"s{n}": {"sprite": f"texture/story/{'scene' + str(n) if n <= 5 else 'end'}"}
                                      for n in range(1, 7)}}},
        "clips": story_clips,
    }
    gift = {
        "bones": [{"name": "root"}, {"name": "box", "parent": "root"}, {"name": "lid", "parent": "box", "y": 10},
                  {"name": "glow", "parent": "root", "y": 30}],
        "slots": [{"name": "glow", "bone": "glow"}, {"name": "box", "bone": "box", "attachment": "box"},
                  {"name": "lid", "bone": "lid", "attachment": "lid"}],
        "skins": {"default": {
            "box": {"box": {"sprite": "texture/home/gift_box/body"}},
            "lid": {"lid": {"sprite": "texture/home/gift_box/lid", "y": 28}},
            "glow": {"glow": {"sprite": "texture/fx/rays", "scaleX": 1.8, "scaleY": 1.8}}}},
        "clips": {
            "in": {"duration": 0.6, "loop": False,
                   "bones": {"box": {"translate": [[0, 0, 300], [0.35, 0, 0], [0.45, 0, 14], [0.6, 0, 0]],
                                     "scale": [[0, 1, 1], [0.35, 1.15, 0.85], [0.45, 0.95, 1.05], [0.6, 1, 1]]}}},
            "open": {"duration": 1.0, "loop": False,
                     "bones": {"box": {"rotate": [[0, 0], [0.1, 6], [0.2, -6], [0.3, 6], [0.4, -6], [0.5, 0]]},
                               "lid": {"translate": [[0, 0, 0], [0.5, 0, 0], [0.8, 30, 120], [1.0, 60, 60]],
                                       "rotate": [[0, 0], [0.5, 0], [1.0, -60]]},
                               "glow": {"scale": [[0, 0, 0], [0.5, 0, 0], [1.0, 1, 1]]}},
                     "slots": {"glow": {"attachment": [[0, None], [0.5, "glow"]]},
                               "lid": {"attachment": [[0, "lid"], [0.95, None]]}},
                     "events": [[0.5, "burst"]]},
            "open1": {"duration": 2.0, "loop": True,
                      "bones": {"glow": {"rotate": [[0, 0], [2.0, -60]], "scale": [[0, 1, 1], [1.0, 1.1, 1.1],
                                                                                   [2.0, 1, 1]]}},
                      "slots": {"glow": {"attachment": [[0, "glow"]]}, "lid": {"attachment": [[0, None]]}}},
            "opend": {"duration": 0.1, "loop": False,
                      "slots": {"glow": {"attachment": [[0, None]]}, "lid": {"attachment": [[0, None]]}}},
        },
    }
    return {"open_scene": story_anim, "gift_box": gift}


def contact_sheets(ctx):
    from pipeline import grid_sheet
    story_rows = [[f"texture/story/scene{n}" for n in range(1, 6)] + ["texture/story/end"]]
    return {
        "story": grid_sheet(ctx, story_rows, cell=300),
        "login_map": grid_sheet(ctx, [["texture/login/bg_0", "texture/login/bg_1", "texture/explore/map"]], cell=420),
        "scenes_small": [["texture/login/logo", "texture/app/icon", "texture/home/gift_box/box",
                          "texture/home/gift_box/body", "texture/home/gift_box/lid", "texture/explore/pin",
                          "texture/explore/area_highlight", "texture/explore/box_special"],
                         [f"texture/explore/area_{a}" for a in AREAS]],
    }
