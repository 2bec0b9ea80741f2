"""The interface kit: windows, ribbons, buttons, tabs, bars, bubbles, badges, board tiles, the belt, the top and
bottom bars, the tutorial's finger and arrow, glows and particles.

Stretchable pieces carry nine-slice insets; their corners keep their shape at any size.
"""
from artlib import Sprite, style as st

UI = "ui"
# Board and belt tiles are plain shapes and many: they are drawn a little finer than the canvas, not twice.
TILE_SCALE = 1.5


def button(fill: str, lip: str, light: str, w: int = 120, h: int = 64) -> str:
    r = 18
    body = (f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{r}" fill="{lip}"/>'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 14}" rx="{r - 2}" fill="{fill}" stroke="none"/>'
            f'<rect x="14" y="8" width="{w - 28}" height="6" rx="3" fill="{light}" stroke="none" opacity=".55"/>'
            f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{r}" fill="none"/>')
    return st.doc(w, h, body)


def panel() -> str:
    body = (f'<rect x="1.5" y="1.5" width="117" height="117" rx="26" fill="{st.WOOD}"/>'
            f'<rect x="5" y="5" width="110" height="8" rx="4" fill="{st.WOOD_LIGHT}" stroke="none" opacity=".7"/>'
            f'<rect x="5" y="104" width="110" height="10" rx="5" fill="{st.WOOD_DARK}" stroke="none" opacity=".6"/>'
            f'<rect x="15" y="15" width="90" height="90" rx="16" fill="{st.CREAM}" stroke="{st.WOOD_DARK}"/>'
            f'<path d="M19 96h82" stroke="{st.CREAM_DARK}" stroke-width="5" opacity=".8"/>')
    return st.doc(120, 120, body)


def card(fill: str = "#ffffff", edge: str = st.CREAM_DARK) -> str:
    body = (f'<rect x="1.5" y="1.5" width="57" height="57" rx="14" fill="{edge}"/>'
            f'<rect x="3" y="3" width="54" height="48" rx="12" fill="{fill}" stroke="none"/>'
            f'<rect x="1.5" y="1.5" width="57" height="57" rx="14" fill="none" stroke="{st.WOOD}" stroke-width="2"/>')
    return st.doc(60, 60, body)


def ribbon() -> str:
    body = ('<path d="M4 22h40v36H4l12-18z" fill="#a52f27"/><path d="M196 22h-40v36h40l-12-18z" fill="#a52f27"/>'
            '<path d="M30 46l14 12V46zM170 46l-14 12V46z" fill="#6e1e18"/>'
            f'<path d="M30 8h140v38H30z" fill="{st.RED}"/>'
            '<path d="M34 14h132" stroke="#f28a78" stroke-width="4" opacity=".8"/>'
            f'<path d="M30 38h140" stroke="{st.GOLD}" stroke-width="3"/>')
    return st.doc(200, 64, body)


def close_button() -> str:
    body = (f'<circle cx="32" cy="34" r="28" fill="{st.RED_DARK}"/><circle cx="32" cy="31" r="25" fill="{st.RED}" '
            'stroke="none"/><path d="M18 22a16 14 0 0 1 14-8" stroke="#f28a78" stroke-width="4" fill="none"/>'
            '<path d="M22 21l20 20M42 21l-20 20" stroke="#fff" stroke-width="7"/>'
            f'<circle cx="32" cy="34" r="28" fill="none"/>')
    return st.doc(64, 66, body)


def tab(on: bool) -> str:
    fill, lip = (st.CREAM, st.CREAM_DARK) if on else ("#c99a62", "#9a6a3a")
    body = (f'<path d="M1.5 54.5V20q0-18 18-18h81q18 0 18 18v34.5z" fill="{lip}"/>'
            f'<path d="M3 54V20q0-16 16-16h82q16 0 16 16v34z" fill="{fill}" stroke="none"/>'
            f'<path d="M1.5 54.5V20q0-18 18-18h81q18 0 18 18v34.5" fill="none"/>')
    return st.doc(120, 56, body)


def bar(fill: str | None) -> str:
    if fill is None:
        body = f'<rect x="1.5" y="1.5" width="37" height="19" rx="9.5" fill="{st.INK}"/>'
        return st.doc(40, 22, body)
    body = (f'<rect x="0" y="0" width="36" height="14" rx="7" fill="{fill}" stroke="none"/>'
            '<rect x="5" y="2.5" width="26" height="3.5" rx="1.75" fill="#fff" opacity=".45" stroke="none"/>')
    return st.doc(36, 14, body)


def bubble() -> str:
    return st.doc(80, 64, '<rect x="1.5" y="1.5" width="77" height="61" rx="16" fill="#fff"/>'
                          '<path d="M8 50h64" stroke="#eee4d2" stroke-width="4"/>')


def bubble_tail() -> str:
    return st.doc(30, 20, '<path d="M1 1l14 16 14-16" fill="#fff"/><path d="M3 0h24" stroke="#fff" stroke-width="4"/>')


def badge(fill: str, r: float = 14) -> str:
    s = r * 2 + 4
    c = s / 2
    return st.doc(s, s, f'<circle cx="{c}" cy="{c}" r="{r}" fill="{fill}" stroke-width="2.5"/>'
                        f'<path d="M{c - r * 0.6} {c - r * 0.3}a{r * 0.7} {r * 0.6} 0 0 1 {r * 0.6}-{r * 0.45}" '
                        f'stroke="#fff" stroke-width="2.5" opacity=".6" fill="none"/>')


LOCK = ('<path d="M-9-4v-8a9 9 0 0 1 18 0v8" fill="none" stroke-width="5"/>'
        '<rect x="-15" y="-5" width="30" height="24" rx="6" fill="#d8b98a"/>'
        '<rect x="-11" y="-1" width="10" height="5" rx="2" fill="#f0dcb4" stroke="none"/>'
        '<circle cy="6" r="3" fill="#4a2a1c" stroke="none"/><path d="M0 7v6" stroke-width="3"/>')


def tile(top: str, edge: str, extra: str = "", size: int = 116) -> str:
    body = (f'<rect x="0" y="0" width="{size}" height="{size}" rx="16" fill="{edge}" stroke="none"/>'
            f'<rect x="0" y="0" width="{size}" height="{size - 7}" rx="16" fill="{top}" stroke="none"/>' + extra)
    return st.doc(size, size, body)


def round_slot(fill: str, rim: str, extra: str = "") -> str:
    return st.doc(110, 110, f'<circle cx="55" cy="55" r="53" fill="{fill}" stroke="{rim}" stroke-width="3"/>'
                            f'<path d="M22 38a36 36 0 0 1 22-22" stroke="#fff" stroke-width="4" opacity=".45" '
                            f'fill="none"/>{extra}')


def build_button(fill: str, ring: str) -> str:
    body = (f'<rect x="1.5" y="1.5" width="117" height="127" rx="16" fill="{ring}"/>'
            f'<rect x="5" y="5" width="110" height="112" rx="13" fill="{fill}" stroke="none"/>'
            f'<rect x="1.5" y="1.5" width="117" height="127" rx="16" fill="none"/>')
    return st.doc(120, 130, body)


def entry_icon(inner: str, fill: str = st.CREAM) -> str:
    return st.doc(72, 72, f'<circle cx="36" cy="36" r="34" fill="{fill}"/>' + st.g(inner, 36, 36))


ENTRY = {
    "prop": ('<path d="M-20-12h40v30h-40z" fill="#b9773f"/><path d="M-22-12q22-18 44 0z" fill="#d8975a"/>'
             '<path d="M-20 4h40" stroke="#7a4526" stroke-width="2"/>'
             '<rect x="-5" y="-14" width="10" height="14" rx="2" fill="#f6bd3b" stroke-width="2"/>'),
    "handbook": ('<rect x="-18" y="-21" width="36" height="42" rx="4" fill="#3f6f9e"/>'
                 '<rect x="1" y="-14" width="10" height="24" rx="1" fill="#fff4dc" stroke="none"/>'
                 '<path d="M-11-21v42" stroke-width="2"/>'),
    "manage": ('<rect x="-22" y="-16" width="44" height="34" rx="4" fill="#eccb8e"/>'
               '<path d="M-11-16v34M0-16v34M11-16v34" stroke-width="2"/><g fill="#d9483b" stroke-width="1.5">'
               '<circle cx="-11" cy="-5" r="4.5"/><circle cy="8" r="4.5"/><circle cx="11" cy="1" r="4.5"/></g>'),
    "merchant": ('<rect x="-18" y="-4" width="36" height="23" rx="2" fill="#eccb8e"/>'
                 '<path d="M-24-2l6-17h36l6 17z" fill="#d9483b"/>'
                 '<path d="M-7-17l-3 13M7-17l3 13" stroke="#fff" stroke-width="5"/>'),
    "explore": ('<path d="M-20-16l13 5 14-6 13 5v30l-13-5-14 6-13-5z" fill="#eccb8e"/>'
                '<path d="M-7-11v30M7-17v30" stroke-width="2"/><path d="M-14 2l6-6 6 4 8-8" stroke="#d9483b" '
                'stroke-width="3" fill="none"/>'),
    "task": ('<rect x="-17" y="-20" width="34" height="42" rx="4" fill="#fff"/>'
             '<rect x="-8" y="-25" width="16" height="9" rx="3" fill="#b9773f"/>'
             '<path d="M-9-6l4 4 8-9M-9 10l4 4 8-9" stroke="#57b37c" stroke-width="4" fill="none"/>'),
    "drink": ('<path d="M-14-12h28l-4 32h-20z" fill="#fff4dc"/><path d="M-13-4h26l-3 24h-20z" fill="#c98a5a" '
              'stroke="none"/><path d="M4-12l6-16" stroke-width="4"/><g fill="#4a2a1c" stroke="none">'
              '<circle cx="-4" cy="14" r="2.5"/><circle cx="4" cy="12" r="2.5"/><circle cx="0" cy="16" r="2.5"/></g>'),
    "mall": ('<path d="M-20-10h40l4 30h-48z" fill="#d9483b"/><path d="M-10-6c0-20 20-20 20 0" fill="none" '
             'stroke="#f6bd3b" stroke-width="4"/>'),
    "bank": ('<path d="M-22 14h44v6h-44zM-18-4h6v18h-6zM-3-4h6v18h-6zM12-4h6v18h-6z" fill="#f6bd3b"/>'
             '<path d="M-24-4h48l-24-16z" fill="#d9483b"/>'),
    "setting": ('<circle r="16" fill="#b9b0bd"/><circle r="6" fill="#fff4dc"/>'
                '<path d="M0-22v8M0 14v8M-22 0h8M14 0h8M-15-15l5 5M10 10l5 5M-15 15l5-5M10-10l5-5" '
                'stroke-width="6"/>'),
    "achievement": ('<path d="M-14-20h28v12c0 14-8 20-14 20s-14-6-14-20z" fill="#f6bd3b"/>'
                    '<path d="M-14-14h-8c0 10 6 14 10 14M14-14h8c0 10-6 14-10 14" fill="none" stroke-width="3"/>'
                    '<path d="M-4 12h8v6h-8zM-12 18h24v5h-24z" fill="#c98b1c"/>'),
    "locked": LOCK,
}


def finger() -> str:
    body = ('<path d="M24 80V16a8 8 0 0 1 16 0V58c2-7 14-7 15 1 2-6 13-6 14 2 2-5 12-4 12 4V92c0 14-10 24-26 24h-10'
            'c-10 0-16-4-22-12L6 84c-4-6 2-13 9-10z" fill="#fff"/>'
            '<path d="M66 72v34q-6 6-14 6" fill="none" stroke="#e6dccd" stroke-width="5"/>'
            '<path d="M40 58v8M55 59v7M69 61v6" stroke-width="2.5"/>')
    return st.doc(90, 120, body)


def arrow() -> str:
    body = (f'<path d="M20 4h24v40h16L32 76 4 44h16z" fill="{st.GOLD}"/>'
            '<path d="M26 10v34" stroke="#fff3c0" stroke-width="5" opacity=".8"/>')
    return st.doc(64, 80, body)


def phone() -> str:
    """A phone showing a pay code, held up when a guest pays by scanning."""
    cells = [(0, 0), (1, 0), (0, 1), (4, 0), (5, 0), (5, 1), (0, 4), (0, 5), (1, 5), (2, 2), (3, 3), (2, 4),
             (4, 3), (3, 5), (5, 5), (4, 4), (1, 3), (3, 1)]
    code = "".join(f'<rect x="{12 + 5 * x}" y="{22 + 5 * y}" width="5" height="5" fill="{st.INK}" stroke="none"/>'
                   for x, y in cells)
    body = (f'<rect x="4" y="4" width="40" height="64" rx="8" fill="{st.SKY_DARK}"/>'
            '<rect x="9" y="12" width="30" height="44" rx="3" fill="#fff" stroke-width="2"/>' + code +
            f'<circle cx="24" cy="62" r="3" fill="{st.SKY_LIGHT}" stroke="none"/>')
    return st.doc(48, 72, body)


def fx_sprites() -> list[Sprite]:
    def glow(colour: str, size: int = 128) -> str:
        c = size / 2
        return st.doc(size, size, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)" stroke="none"/>',
                      defs=st.glow_def("g", colour, 1.0))

    rays = "".join(f'<path d="M0 0L-9-60L9-60z" transform="rotate({a})" fill="#fff3b0" stroke="none" opacity=".7"/>'
                   for a in range(0, 360, 30))
    made = [
        Sprite("texture/fx/glow", "fx", glow("#ffe9a8"), 1.0),
        Sprite("texture/fx/glow_white", "fx", glow("#ffffff"), 1.0),
        Sprite("texture/fx/glow_red", "fx", glow("#ff8a6a"), 1.0),
        Sprite("texture/fx/glow_jade", "fx", glow("#9fe6b4"), 1.0),
        # Reward windows spread the rays over up to 720 px and the room change over a whole room: drawn finer so
        # their straight edges stay clean at that size.
        Sprite("texture/fx/rays", "fx", st.doc(128, 128, st.g(rays, 64, 64), defs=st.glow_def()), 4.0),
        Sprite("texture/fx/spark", "fx", st.doc(24, 24, st.spark(12, 12, 1.1))),
        Sprite("texture/fx/star", "fx", st.doc(36, 36, '<path d="M18 3l4.4 9 9.9 1.4-7.2 7 1.7 9.8L18 25.6l-8.8 '
                                                      '4.6 1.7-9.8-7.2-7 9.9-1.4z" fill="#f6bd3b" stroke-width="2"/>')),
        Sprite("texture/fx/dot", "fx", st.doc(16, 16, '<circle cx="8" cy="8" r="6" fill="#fff" stroke="none"/>')),
        Sprite("texture/fx/ring", "fx", st.doc(100, 100, '<circle cx="50" cy="50" r="44" fill="none" stroke="#fff" '
                                                        'stroke-width="8" opacity=".9"/>')),
        Sprite("texture/fx/smoke", "fx", st.doc(48, 40, '<path d="M10 30a10 10 0 0 1 4-18 12 12 0 0 1 22 0 10 10 0 '
                                                        '0 1 2 18z" fill="#fff" stroke="none" opacity=".85"/>')),
        Sprite("texture/fx/steam", "fx", st.doc(30, 60, '<path d="M16 56q-10-12 0-24t0-26" fill="none" stroke="#fff" '
                                                        'stroke-width="6" opacity=".85"/>')),
        Sprite("texture/fx/flame", "fx", st.doc(48, 64, '<path d="M24 4c10 14 20 22 20 38a20 20 0 0 1-40 0c0-10 6-14 '
                                                        '8-22 4 6 6 8 8 8 0-10 0-16 4-24z" fill="#f6bd3b" '
                                                        'stroke="#e0602a"/><path d="M24 34c6 6 10 10 8 16a8 8 0 0 1'
                                                        '-16 0c0-6 4-8 8-16z" fill="#fff3b0" stroke="none"/>')),
        Sprite("texture/fx/confetti_red", "fx", st.doc(14, 20, f'<rect x="2" y="2" width="10" height="16" rx="2" '
                                                               f'fill="{st.RED}" stroke-width="1.5"/>')),
        Sprite("texture/fx/confetti_gold", "fx", st.doc(14, 20, f'<rect x="2" y="2" width="10" height="16" rx="2" '
                                                                f'fill="{st.GOLD}" stroke-width="1.5"/>')),
        Sprite("texture/fx/confetti_jade", "fx", st.doc(14, 20, f'<rect x="2" y="2" width="10" height="16" rx="2" '
                                                                f'fill="{st.JADE}" stroke-width="1.5"/>')),
        Sprite("texture/fx/merge_flash", "fx", st.doc(140, 140, '<circle cx="70" cy="70" r="68" fill="url(#g)" '
                                                                'stroke="none"/>' + st.g(rays, 70, 70, 1.1),
                                                      defs=st.glow_def("g", "#ffffff", 1.0)), 1.0),
        Sprite("texture/fx/phone_pay", "fx", phone()),
        Sprite("texture/fx/heart", "fx", st.doc(36, 32, '<path d="M18 29C4 20 2 12 4 8c3-6 11-6 14 1 3-7 11-7 14-1 '
                                                        '2 4 0 12-14 21z" fill="#f07a8a" stroke-width="2.5"/>')),
        Sprite("texture/fx/anger", "fx", st.doc(36, 36, '<path d="M6 14q8 0 8-8M22 6q0 8 8 8M30 22q-8 0-8 8M14 30q0-8'
                                                        '-8-8" fill="none" stroke="#d9483b" stroke-width="4.5"/>'), 4.0),
    ]
    return made


def sprites(art):
    made = [
        Sprite("texture/ui/panel", UI, panel(), border=(40, 40, 40, 40)),
        Sprite("texture/ui/card", UI, card(), border=(18, 18, 18, 20)),
        Sprite("texture/ui/card_cream", UI, card(st.CREAM), border=(18, 18, 18, 20)),
        Sprite("texture/ui/dim", UI, st.doc(8, 8, '<rect width="8" height="8" fill="#1c0f0a" opacity=".6" '
                                                  'stroke="none"/>'), scale=1),
        Sprite("texture/ui/ribbon", UI, ribbon(), border=(56, 0, 56, 0)),
        Sprite("texture/ui/btn_close", UI, close_button()),
        Sprite("texture/ui/btn_jade", UI, button(st.JADE, st.JADE_DARK, "#fff"), border=(24, 20, 24, 26)),
        Sprite("texture/ui/btn_gold", UI, button(st.GOLD, st.GOLD_DARK, "#fff"), border=(24, 20, 24, 26)),
        Sprite("texture/ui/btn_red", UI, button(st.RED, st.RED_DARK, "#fff"), border=(24, 20, 24, 26)),
        Sprite("texture/ui/btn_sky", UI, button(st.SKY, st.SKY_DARK, "#fff"), border=(24, 20, 24, 26)),
        Sprite("texture/ui/btn_grey", UI, button("#b8aea6", "#8a807a", "#fff"), border=(24, 20, 24, 26)),
        Sprite("texture/ui/btn_plus", UI, st.doc(34, 34, f'<circle cx="17" cy="17" r="15" fill="{st.JADE}"/>'
                                                         '<path d="M10 17h14M17 10v14" stroke="#fff" '
                                                         'stroke-width="4"/>')),
        Sprite("texture/ui/btn_harvest", UI, st.doc(140, 140, '<circle cx="70" cy="70" r="69" fill="url(#g)" '
                                                              'stroke="none"/><circle cx="70" cy="70" r="60" '
                                                              f'fill="{st.RED_DARK}"/><circle cx="70" cy="66" r="54" '
                                                              f'fill="{st.RED}" stroke="none"/><path d="M36 69c0-44 68'
                                                              '-44 68 0z" fill="#e9edf0"/><circle cx="70" cy="32" r="6"'
                                                              f' fill="{st.GOLD}"/><path d="M47 59q4-12 16-15" '
                                                              'fill="none" stroke="#fff" stroke-width="4"/><rect x="28"'
                                                              f' y="67" width="84" height="9" rx="4" fill="{st.GOLD}"/>',
                                                    defs=st.glow_def("g"))),
        Sprite("texture/ui/tab_on", UI, tab(True), border=(24, 24, 24, 6)),
        Sprite("texture/ui/tab_off", UI, tab(False), border=(24, 24, 24, 6)),
        Sprite("texture/ui/toggle_bg", UI, st.doc(52, 116, f'<rect x="1.5" y="1.5" width="49" height="113" rx="18" '
                                                           f'fill="{st.INK}"/>'), border=(20, 20, 20, 20)),
        Sprite("texture/ui/toggle_knob", UI, button(st.GOLD, st.GOLD_DARK, "#fff", 52, 60), border=(20, 18, 20, 22)),
        Sprite("texture/ui/bar_bg", UI, bar(None), border=(10, 0, 10, 0)),
        Sprite("texture/ui/bar_fill_jade", UI, bar(st.JADE_LIGHT), border=(7, 0, 7, 0)),
        Sprite("texture/ui/bar_fill_gold", UI, bar(st.GOLD), border=(7, 0, 7, 0)),
        Sprite("texture/ui/bar_fill_sky", UI, bar(st.SKY), border=(7, 0, 7, 0)),
        Sprite("texture/ui/bar_fill_red", UI, bar(st.RED), border=(7, 0, 7, 0)),
        Sprite("texture/ui/bubble", UI, bubble(), border=(20, 20, 20, 20)),
        Sprite("texture/ui/bubble_tail", UI, bubble_tail()),
        Sprite("texture/ui/pill_dark", UI, st.doc(60, 42, f'<rect x="1.5" y="1.5" width="57" height="39" rx="19.5" '
                                                          f'fill="{st.INK}"/>'), border=(21, 0, 21, 0)),
        Sprite("texture/ui/pill_red", UI, st.doc(64, 26, f'<rect x="1.5" y="1.5" width="61" height="23" rx="11.5" '
                                                         f'fill="{st.RED}"/>'), border=(13, 0, 13, 0)),
        Sprite("texture/ui/pill_jade", UI, st.doc(64, 30, f'<rect x="1.5" y="1.5" width="61" height="27" rx="13.5" '
                                                          f'fill="{st.JADE}"/>'), border=(15, 0, 15, 0)),
        Sprite("texture/ui/bar_wood", UI, st.doc(60, 60, f'<rect x="-4" y="1.5" width="68" height="57" '
                                                         f'fill="{st.WOOD_DARK}"/><path d="M0 8h60" '
                                                         'stroke="#94582f" stroke-width="4"/>'), border=(8, 14, 8, 8)),
        Sprite("texture/ui/topbar_bg", UI, st.doc(120, 104, f'<rect x="-6" y="-20" width="132" height="122" rx="22" '
                                                            f'fill="{st.WOOD_DARK}"/><path d="M0 90h120" '
                                                            'stroke="#94582f" stroke-width="4"/>'),
               border=(30, 10, 30, 30)),
        Sprite("texture/ui/avatar_ring", UI, st.doc(88, 88, f'<circle cx="44" cy="44" r="42" fill="{st.GOLD}"/>'
                                                            '<circle cx="44" cy="44" r="35" fill="#bfe3ee" '
                                                            'stroke-width="2"/>')),
        Sprite("texture/ui/board_bg", UI, st.doc(60, 60, f'<rect width="60" height="60" fill="{st.WOOD}" '
                                                         'stroke="none"/>'), scale=1, border=(4, 4, 4, 4)),
        Sprite("texture/ui/icon_lock", UI, st.doc(40, 44, st.g(LOCK, 20, 22))),
        Sprite("texture/ui/check", UI, st.doc(40, 36, f'<path d="M6 18l10 10 18-20" fill="none" stroke="{st.INK}" '
                                                      f'stroke-width="10"/><path d="M6 18l10 10 18-20" fill="none" '
                                                      f'stroke="{st.JADE}" stroke-width="5"/>')),
        Sprite("texture/ui/ad_icon", UI, st.doc(40, 32, f'<rect x="2" y="4" width="36" height="26" rx="6" '
                                                        f'fill="{st.SKY}"/><path d="M16 11v12l10-6z" fill="#fff" '
                                                        'stroke-width="2"/>')),
        Sprite("texture/ui/tutorial_finger", UI, finger(), pivot=(0.36, 0.93)),
        Sprite("texture/ui/tutorial_arrow", UI, arrow(), pivot=(0.5, 0.0)),
        Sprite("texture/ui/tutorial_hole", UI, st.doc(64, 64, '<circle cx="32" cy="32" r="28" fill="none" '
                                                              'stroke="#fff3b0" stroke-width="5"/>')),
    ]
    for name, colour in (("sky", st.SKY), ("jade", st.JADE), ("red", st.RED), ("purple", "#9a7fc9"),
                         ("gold", st.GOLD)):
        made.append(Sprite(f"texture/ui/badge_{name}", UI, badge(colour)))
    made.append(Sprite("texture/ui/dot_red", UI, st.doc(22, 22, f'<circle cx="11" cy="11" r="8.5" fill="{st.RED}" '
                                                                'stroke="#fff" stroke-width="3"/>')))
    made.append(Sprite("texture/ui/badge_lack", UI, badge(st.RED, 15)))
    for name, inner in ENTRY.items():
        fill = "#bda78a" if name == "locked" else st.CREAM
        made.append(Sprite(f"texture/ui/entry_{name}", UI, entry_icon(inner, fill)))

    merge = "texture/home/build_dish/tile/merge/"
    lock_mark = st.g(LOCK, 58, 44, 1.2)
    made += [
        Sprite(merge + "unlock", UI, scale=TILE_SCALE, svg=tile(st.CREAM, st.CREAM_DARK)),
        Sprite(merge + "lock", UI, scale=TILE_SCALE, svg=tile("#965a2f", "#7a4526", lock_mark)),
        Sprite(merge + "can_unlock", UI, scale=TILE_SCALE, svg=tile("#d9a566", "#b9773f", st.g(LOCK, 58, 40, 1.1))),
        Sprite(merge + "click_once", UI, scale=TILE_SCALE, svg=tile("#ffe7b8", st.GOLD, st.g(LOCK, 58, 40, 1.1)
                                              + f'<rect x="3" y="3" width="110" height="103" rx="14" fill="none" '
                                                f'stroke="{st.GOLD}" stroke-width="5"/>')),
    ]
    conveyor = "texture/home/build_dish/tile/conveyor/"
    made += [
        Sprite(conveyor + "unlock", UI, scale=TILE_SCALE, svg=round_slot("#f3e6cf", st.INK)),
        Sprite(conveyor + "lock", UI, scale=TILE_SCALE, svg=round_slot("#8c8290", st.INK, st.g(LOCK, 55, 44))),
        Sprite(conveyor + "can_unlock_pending", UI, scale=TILE_SCALE, svg=round_slot("#b3a7a0", st.INK, st.g(LOCK, 55, 48))),
        Sprite(conveyor + "can_unlock", UI, scale=TILE_SCALE, svg=round_slot("#ffe7b8", st.GOLD_DARK, st.g(LOCK, 55, 40))),
    ]
    build = "texture/home/build_dish/build_dish/"
    made += [
        Sprite(build + "below_buttom_greens", UI, scale=TILE_SCALE, svg=build_button(st.CREAM, st.CREAM_DARK)),
        Sprite(build + "below_buttom_explore", UI, scale=TILE_SCALE, svg=build_button("#e4eef2", "#a9c6d2")),
        Sprite(build + "below_buttom_greens_lock", UI, scale=TILE_SCALE, svg=build_button("#cbbba6", "#9d8b76")),
    ]
    stripes = "".join(f'<path d="M{x} 6q12 55 0 110" fill="none" stroke="#716875" stroke-width="3"/>'
                      for x in range(0, 68, 34))
    made.append(Sprite("texture/ui/belt", UI, st.doc(68, 122, f'<rect x="-4" y="0" width="76" height="122" '
                                                              f'fill="#5d5560" stroke="none"/>{stripes}'
                                                              '<path d="M-4 1.5h76M-4 120.5h76"/>'), scale=1))
    made += fx_sprites()
    return made


def skeletons(art):
    """The tutorial's pointing finger and bouncing arrow, played as clips."""
    def pointer(name: str, sprite: str, clip: dict) -> dict:
        return {
            "bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
            "slots": [{"name": "hand", "bone": "hand", "attachment": "hand"}],
            "skins": {"default": {"hand": {"hand": {"sprite": sprite, "x": 0, "y": 0}}}},
            "clips": {name: clip},
        }

    finger = {"duration": 1.0, "loop": True,
              "bones": {"hand": {"translate": [[0, 14, -14], [0.4, 0, 0], [0.55, 0, 0], [1.0, 14, -14]],
                                 "scale": [[0, 1, 1], [0.4, 0.9, 0.9], [0.55, 0.9, 0.9], [1.0, 1, 1]]}}}
    arrow_clip = {"duration": 0.8, "loop": True,
                  "bones": {"hand": {"translate": [[0, 0, 0], [0.4, 0, 16], [0.8, 0, 0]]}}}
    return {
        "tutorial_finger": pointer("TutorialFinger", "texture/ui/tutorial_finger", finger),
        "tutorial_arrow": pointer("TutorialArrow", "texture/ui/tutorial_arrow", arrow_clip),
        "diamond_burst_little": diamond_burst(5),
        "diamond_burst_some": diamond_burst(12),
        "diamond_burst_many": diamond_burst(12, 1.4),
    }


def diamond_burst(count: int, reach: float = 1.0) -> dict:
    """Diamonds that spring out of one point and settle, played as "newAnimation" (0.8 s)."""
    import math
    bones = [{"name": "root"}]
    slots = []
    skin = {}
    clip_bones = {}
    for i in range(count):
        name = f"d{i}"
        angle = math.radians(90 + 360 * i / count + (17 if i % 2 else 0))
        distance = (60 + 30 * (i % 3)) * reach
        x, y = distance * math.cos(angle), distance * math.sin(angle)
        bones.append({"name": name, "parent": "root"})
        slots.append({"name": name, "bone": name, "attachment": "gem"})
        skin[name] = {"gem": {"sprite": "texture/common/diamond"}}
        clip_bones[name] = {
            "translate": [[0, 0, 0], [0.35, round(x, 1), round(y + 20, 1)], [0.8, round(x * 0.9, 1), round(y, 1)]],
            "scale": [[0, 0.2, 0.2], [0.35, 1.1, 1.1], [0.8, 1, 1]],
            "rotate": [[0, 0], [0.8, 20 if i % 2 else -20]],
        }
    slots.insert(0, {"name": "flash", "bone": "root", "attachment": "flash"})
    skin["flash"] = {"flash": {"sprite": "texture/fx/merge_flash"}}
    clip = {"duration": 0.8, "loop": False, "bones": clip_bones,
            "slots": {"flash": {"attachment": [[0, "flash"], [0.4, None]],
                                "color": [[0, "#ffffffff"], [0.4, "#ffffff00"]]}}}
    return {"bones": bones, "slots": slots, "skins": {"default": skin}, "clips": {"newAnimation": clip}}


def contact_sheets(ctx):
    paths = sorted(p for p in ctx.rendered if p.startswith(("texture/ui/", "texture/home/build_dish/tile",
                                                             "texture/home/build_dish/build_dish", "texture/fx/")))
    return {"ui": [paths[i:i + 10] for i in range(0, len(paths), 10)]}
