"""Everyone in the restaurant, built from parts on one shared skeleton: the twelve guests, the waiter, the cook,
the owner and the travelling merchant, with their clips, standing pictures and round head portraits.

The shared armature `person` holds the bones, the slots and the guests' clips; each person's file adds a skin of
its own parts and, for the staff, clips of its own. People face left. Parts are drawn in frames centred on their
bone, so that one frame size serves every person.
"""
from __future__ import annotations

import json
from pathlib import Path

from artlib import Sprite, style as st
from artlib.pose import merged, pose_svg

PEOPLE = "texture/people"
SCALE = 1.25
HEAD = 96  # frame of head, face, hair and hats, centred on the head's middle
TORSO = 60  # frame of the torso and what hangs on it, centred 18 px above the hip
SKIN = "#ffdcb8"
SKIN_TAN = "#e9b88a"
SKIN_LIGHT = "#ffe6cf"
LOOK = -3  # the face looks a little to the left


def description(art: Path) -> dict:
    with (art / "people" / "cast.json").open(encoding="utf-8") as handle:
        return json.load(handle)


# ---------------------------------------------------------------- parts

def head_part(skin: str) -> str:
    body = (f'<circle cx="-28" cy="6" r="6" fill="{skin}"/><circle cx="28" cy="6" r="6" fill="{skin}"/>'
            f'<circle r="29" fill="{skin}"/><path d="M14 22a28 28 0 0 0 12-14" stroke="#f0b890" stroke-width="4" '
            'fill="none" opacity=".8"/>')
    return st.doc(HEAD, HEAD, body, origin=(HEAD / 2, HEAD / 2))


FACES = {
    "face": ('<g fill="#4a2a1c" stroke="none"><ellipse cx="-11" cy="4" rx="3.2" ry="4.3"/>'
             '<ellipse cx="11" cy="4" rx="3.2" ry="4.3"/><circle cx="-10" cy="2.5" r="1.2" fill="#fff"/>'
             '<circle cx="12" cy="2.5" r="1.2" fill="#fff"/></g>'
             '<path d="M-5 14q5 6 10 0" fill="none" stroke-width="2.5"/>'),
    "face_blink": ('<path d="M-15 5q4 3 8 0M7 5q4 3 8 0" fill="none" stroke-width="2.5"/>'
                   '<path d="M-5 14q5 6 10 0" fill="none" stroke-width="2.5"/>'),
    "face_happy": ('<path d="M-15 6q4-6 8 0M7 6q4-6 8 0" fill="none" stroke-width="3"/>'
                   '<path d="M-7 12q7 12 14 0z" fill="#d9483b" stroke-width="2.5"/>'),
    "face_angry": ('<path d="M-17-4l10 4M17-4l-10 4" stroke-width="3"/>'
                   '<g fill="#4a2a1c" stroke="none"><ellipse cx="-11" cy="5" rx="3" ry="3.6"/>'
                   '<ellipse cx="11" cy="5" rx="3" ry="3.6"/></g>'
                   '<path d="M-6 17q6-6 12 0" fill="none" stroke-width="2.5"/>'
                   '<path d="M16-20q6 0 6-6M24-14q0-6 6-6" fill="none" stroke="#d9483b" stroke-width="3"/>'),
    "face_eat": ('<path d="M-15 5q4-5 8 0M7 5q4-5 8 0" fill="none" stroke-width="2.5"/>'
                 '<ellipse cy="15" rx="5" ry="4.5" fill="#a52f27" stroke-width="2.5"/>'),
    "face_chew": ('<path d="M-15 5q4-5 8 0M7 5q4-5 8 0" fill="none" stroke-width="2.5"/>'
                  '<path d="M-6 14q3 3 6 0 3 3 6 0" fill="none" stroke-width="2.5"/>'),
    "face_sad": ('<path d="M-16 0l9-3M16 0l-9-3" stroke-width="2.5"/>'
                 '<path d="M-15 6q4-4 8 0M7 6q4-4 8 0" fill="none" stroke-width="2.5"/>'
                 '<path d="M-6 18q6-6 12 0" fill="none" stroke-width="2.5"/>'
                 '<path d="M-12 9q-3 6 0 9 3-3 0-9zM12 9q-3 6 0 9 3-3 0-9z" fill="#58b6e0" stroke-width="1.5"/>'),
    "face_weep": ('<path d="M-15 5l8 2M15 5l-8 2" stroke-width="3"/>'
                  '<path d="M-8 13q8 8 16 0z" fill="#a52f27" stroke-width="2.5"/>'
                  '<path d="M-12 8q-6 10-2 16M12 8q6 10 2 16" fill="none" stroke="#58b6e0" stroke-width="4"/>'),
}
BLUSH = ('<g fill="#f79a8a" opacity=".75" stroke="none"><ellipse cx="-19" cy="13" rx="5.5" ry="3.5"/>'
         '<ellipse cx="19" cy="13" rx="5.5" ry="3.5"/></g>')


def face_part(name: str) -> str:
    return st.doc(HEAD, HEAD, st.g(BLUSH + FACES[name], LOOK, 0), origin=(HEAD / 2, HEAD / 2))


HAIR = {
    "short": '<path d="M-30 2c-5-44 65-44 60 0-6-4-12-11-14-17-10 9-30 12-46 17z" fill="{c}"/>',
    "spiky": ('<path d="M-30 2c-6-30 6-36 10-40l2 8 8-14 4 10 10-12 2 12 10-6-2 10c14 6 18 20 16 32-8-6-12-12-14'
              '-18-12 8-30 12-46 18z" fill="{c}"/>'),
    "buns": '<path d="M-30 2c-5-44 65-44 60 0-6-4-12-11-14-17-10 9-30 12-46 17z" fill="{c}"/>',
    "bob": ('<path d="M-32 14c-8-50 72-50 64 0-2 6-6 8-8 6v-14c-14-4-26-10-30-20-6 10-14 16-20 20v14c-2 2-6 0-6-6z"'
            ' fill="{c}"/>'),
    "messy": ('<path d="M-31 4c-10-46 70-50 62-2l-6-6-4 8-8-12-6 8-8-10-6 8-8-10-6 10z" fill="{c}"/>'
              '<path d="M-4-30l6-8 4 8" fill="{c}"/>'),
    "long": ('<path d="M-32 10c-8-52 72-52 64 0-10-6-18-16-20-24-10 12-28 18-44 24z" fill="{c}"/>'),
    "bald": '<path d="M-29 0c-2-10 2-16 6-18l2 14zM29 0c2-10-2-16-6-18l-2 14z" fill="{c}"/>',
    "tied": ('<path d="M-30 2c-5-44 65-44 60 0-4-10-14-18-30-18s-26 8-30 18z" fill="{c}"/>'
             '<path d="M-30 2l4-10M30 2l-4-10" stroke-width="2"/>'),
    "side": ('<path d="M-30 4c-5-46 65-46 60-2-16-2-34-10-44-24-4 10-10 20-16 26z" fill="{c}"/>'),
}
HAIR_BACK = {
    "buns": '<circle cx="-25" cy="-27" r="12" fill="{c}"/><circle cx="25" cy="-27" r="12" fill="{c}"/>',
    "long": '<path d="M-32 0c-4 20-2 44 6 50h52c8-6 10-30 6-50z" fill="{c}"/>',
    "bob": '<path d="M-33 0c-3 14-2 24 2 28h62c4-4 5-14 2-28z" fill="{c}"/>',
    "bun_low": '<circle cx="14" cy="-20" r="11" fill="{c}"/>',
    "wig": '<path d="M-34-4c-8 24-4 48 6 54l8-10 8 12 8-10 8 12 8-10 8 12 8-10c10-6 14-30 6-60z" fill="{c}"/>',
}

HATS = {
    "hardhat": ('<path d="M-34-6c0-34 68-34 68 0z" fill="#f6bd3b"/><path d="M-40-6h80v7h-80z" fill="#f6bd3b"/>'
                '<path d="M-4-36h8v30h-8z" fill="#e0a020" stroke-width="2"/>'
                '<path d="M-24-20q8-10 16-12" stroke="#fff3c0" stroke-width="4" fill="none"/>'),
    "peaked": ('<path d="M-30-10c-6-22 66-22 60 0z" fill="#2c3e66"/><path d="M-34-10h68v8h-68z" fill="#1f2c4a"/>'
               '<path d="M-40-2q20 10 34 0z" fill="#1f2c4a"/><circle cy="-16" r="6" fill="#f6bd3b" stroke-width="2"/>'),
    "melon": ('<path d="M-28-10c0-26 56-26 56 0z" fill="#2a2226"/><path d="M-28-10h56" stroke="#d9483b" '
              'stroke-width="4"/><circle cy="-34" r="4.5" fill="#d9483b" stroke-width="2"/>'
              '<path d="M0-34v24M-16-30l6 20M16-30l-6 20" stroke="#5a4a50" stroke-width="2"/>'),
    "pillbox": ('<path d="M-14-24h32l2 12h-36z" fill="#2c3e66" transform="rotate(-8)"/>'
                '<path d="M-14-18h34" stroke="#f6bd3b" stroke-width="3" transform="rotate(-8)"/>'),
    "straw": ('<ellipse cy="-14" rx="46" ry="10" fill="#eccb8e"/><path d="M-24-16c0-26 48-26 48 0z" '
              'fill="#eccb8e"/><path d="M-24-18h48" stroke="#d9483b" stroke-width="5"/>'
              '<path d="M-40-12q40 10 80 0" stroke="#c9a060" stroke-width="2" fill="none"/>'),
    "conical": '<path d="M-46-8l46-32 46 32q-46 10-92 0z" fill="#eccb8e"/><path d="M-20-22l20-18 20 18" ' +
               'stroke="#c9a060" stroke-width="2" fill="none"/>',
    "chef": ('<path d="M-23-18v-14c-16-8-6-30 8-23 6-14 24-14 30 0 14-7 24 15 8 23v14z" fill="#fff"/>'
             '<path d="M-23-22h46" stroke="#e0e6ea" stroke-width="4"/>'),
    "waiter": '<path d="M-27-18q27-28 54 0z" fill="#3f6f9e"/><path d="M-27-18h54" stroke="#2c5078" stroke-width="4"/>',
    "cap": ('<path d="M-28-12c-4-24 60-24 56 0z" fill="{c}"/><path d="M-40-8q16-10 30-4v4h-30z" fill="{c}"/>'
            '<path d="M-18-24q8-8 16-8" stroke="#fff" stroke-width="3" opacity=".5" fill="none"/>'),
    "cat": ('<path d="M-26-20l-4-22 18 10zM26-20l4-22-18 10z" fill="#f07aa8"/>'
            '<path d="M-24-24l-2-12 9 6zM24-24l2-12-9 6z" fill="#ffd0e0" stroke="none"/>'),
    "kerchief": ('<path d="M-30-4c-4-36 64-36 60 0-20-10-40-10-60 0z" fill="{c}"/>'
                 '<path d="M26-10l14 6-4 10z" fill="{c}"/>'),
}
FACE_ACC = {
    "glasses": ('<g fill="none" stroke-width="2.2"><circle cx="-14" cy="4" r="8"/><circle cx="8" cy="4" r="8"/>'
                '<path d="M-6 4h6"/></g>'),
    "sunglasses": ('<path d="M-24-2h18q2 12-9 12-9 0-9-12zM0-2h18q2 12-9 12-9 0-9-12z" fill="#2a2226"/>'
                   '<path d="M-6 0h6" stroke-width="2.5"/><path d="M-20 1l5 0M4 1l5 0" stroke="#8a7a90" '
                   'stroke-width="2"/>'),
    "mustache": '<path d="M-3 11q-8-4-14 4 8 2 14-1 6 3 14 1-6-8-14-4z" fill="#4a2a1c" stroke-width="1"/>',
    "goatee": ('<path d="M-3 11q-8-4-14 4 8 2 14-1 6 3 14 1-6-8-14-4z" fill="#4a2a1c" stroke-width="1"/>'
               '<path d="M-6 22l3 10 3-10z" fill="#4a2a1c" stroke-width="1"/>'),
    "round_glasses": ('<g fill="#fff" fill-opacity=".25" stroke-width="2"><circle cx="-14" cy="3" r="9"/>'
                      '<circle cx="8" cy="3" r="9"/></g><path d="M-5 3h4" stroke-width="2"/>'),
}


def torso_part(look: dict) -> str:
    c = look["shirt"]
    shade = look.get("shirt_shade", "#00000022")
    body = (f'<path d="M-20 20c-2-22 5-36 20-36s22 14 20 36z" fill="{c}"/>'
            f'<path d="M6-15c10 4 16 16 14 35h-10c2-14 0-26-4-35z" fill="{shade}" stroke="none"/>'
            '<path d="M-12-8q4-4 8-5" stroke="#fff" stroke-width="3" opacity=".4" fill="none"/>')
    kind = look.get("top", "tee")
    if kind == "tee":
        body += '<path d="M-8-14l8 9 8-9" fill="none" stroke="#fff4dc"/>'
    elif kind == "shirt":
        body += ('<path d="M-8-15l8 10 8-10" fill="#fff"/><path d="M0-5v24" stroke-width="2"/>'
                 f'<path d="M-3-6l3 14 3-14z" fill="{look.get("tie", "#d9483b")}" stroke-width="1.5"/>')
    elif kind == "vest":
        body += ('<path d="M-20 20c-2-22 5-36 20-36s22 14 20 36z" fill="#f28a2a"/>'
                 '<path d="M-19 4h38M-20 12h40" stroke="#e8f0f2" stroke-width="4"/>'
                 '<path d="M-8-14l8 9 8-9" fill="none" stroke="#3a6a8a" stroke-width="3"/>')
    elif kind == "overalls":
        body += ('<path d="M-14 2h28v18h-28z" fill="#5b7aa8"/><path d="M-12 2l-2-16M12 2l2-16" stroke="#5b7aa8" '
                 'stroke-width="4"/><circle cx="-10" cy="4" r="2" fill="#f6bd3b" stroke="none"/>'
                 '<circle cx="10" cy="4" r="2" fill="#f6bd3b" stroke="none"/>')
    elif kind == "uniform":
        body += ('<path d="M-8-15l8 9 8-9" fill="#cfe0f0"/><path d="M0-6v26" stroke-width="2"/>'
                 '<circle cx="-10" cy="0" r="3" fill="#f6bd3b" stroke-width="1.5"/>'
                 '<path d="M-20 10h40" stroke="#1f2c4a" stroke-width="3"/>')
    elif kind == "silk":
        body += ('<path d="M0-16v36" stroke="#f6bd3b" stroke-width="3"/>'
                 '<circle cx="-9" cy="4" r="4" fill="#f6bd3b" stroke-width="1.5"/>'
                 '<circle cx="10" cy="10" r="4" fill="#f6bd3b" stroke-width="1.5"/>'
                 '<path d="M-5-6h10M-5 2h10M-5 10h10" stroke="#f6bd3b" stroke-width="2.5"/>')
    elif kind == "coat":
        body += ('<path d="M-6-15l6 12 6-12" fill="#58b6e0"/><path d="M0-3v23" stroke-width="2"/>'
                 '<path d="M-8-12q-6 14 2 20 6 2 6-6" fill="none" stroke="#5d5560" stroke-width="2.5"/>'
                 '<circle cx="-6" cy="8" r="3" fill="#b9b0bd" stroke-width="1.5"/>'
                 '<path d="M8 4h8v6h-8z" fill="#fff" stroke-width="1.5"/>')
    elif kind == "scarf":
        body += ('<path d="M-10-14q10 10 20 0l-2 8q-8 6-16 0z" fill="#d9483b"/>'
                 '<path d="M2-8l8 14-6 2z" fill="#d9483b" stroke-width="2"/>'
                 '<circle cx="-8" cy="6" r="2" fill="#f6bd3b" stroke="none"/><circle cx="-8" cy="13" r="2" '
                 'fill="#f6bd3b" stroke="none"/>')
    elif kind == "hoodie":
        body += ('<path d="M-14-14q14 12 28 0" fill="none" stroke-width="3"/><path d="M-4-8v8M4-8v8" '
                 'stroke="#fff" stroke-width="2"/><path d="M-10 8h20v8h-20z" fill="#00000022" stroke-width="2"/>')
    elif kind == "dress":
        body = (f'<path d="M-24 22c0-10 4-20 8-26-2-10 4-12 16-12s18 2 16 12c4 6 8 16 8 26z" fill="{c}"/>'
                f'<path d="M6-10c10 4 18 18 18 32h-10c0-14-4-24-8-32z" fill="{shade}" stroke="none"/>'
                '<path d="M-14-6h28" stroke="#fff" stroke-width="3" opacity=".6"/>'
                '<path d="M-8-15l8 7 8-7" fill="none" stroke="#fff4dc"/>')
    elif kind == "floral":
        body += ('<g fill="#f6bd3b" stroke="none"><circle cx="-8" cy="-2" r="3"/><circle cx="8" cy="8" r="3"/>'
                 '<circle cx="-4" cy="14" r="3"/><circle cx="10" cy="-6" r="3"/></g>'
                 '<path d="M-8-15l8 9 8-9" fill="#fff" stroke-width="2"/>')
    elif kind == "apron":
        body += ('<path d="M-8-15l8 9 8-9" fill="#fff" stroke-width="2"/>'
                 '<path d="M-12-2h24v22h-24z" fill="#fff"/><path d="M-12-2l-6-8M12-2l6-8" stroke="#fff" '
                 'stroke-width="3"/>')
    elif kind == "chef":
        body += ('<path d="M-6-14v30M6-14v30" stroke="none"/><g fill="#d9d2c8" stroke-width="1.5">'
                 '<circle cx="-6" cy="-4" r="2.5"/><circle cx="-6" cy="6" r="2.5"/><circle cx="6" cy="-4" r="2.5"/>'
                 '<circle cx="6" cy="6" r="2.5"/></g><path d="M-10-15q10 8 20 0" fill="#d9483b" stroke-width="2"/>')
    elif kind == "robe":
        body += ('<path d="M-10-15l14 35" stroke-width="3"/><path d="M-20 8h40" stroke="#7a4526" '
                 'stroke-width="5"/><path d="M-10-15l14 35" stroke="#f6bd3b" stroke-width="1.5"/>')
    elif kind == "owner":
        body += ('<path d="M-8-15l8 9 8-9" fill="#fff4dc" stroke-width="2"/><path d="M0-6v26" stroke="#f6bd3b" '
                 'stroke-width="3"/><path d="M-12 2h24v18h-24z" fill="#fff4dc"/><path d="M-12 8h24" '
                 'stroke="#d9483b" stroke-width="3"/>')
    return st.doc(TORSO, TORSO, body, origin=(TORSO / 2, TORSO / 2 + 2))


BACK_ACC = {
    "backpack": ('<rect x="4" y="-16" width="22" height="30" rx="7" fill="#d9483b"/>'
                 '<rect x="8" y="0" width="14" height="10" rx="3" fill="#f0674d" stroke-width="2"/>'),
    "bag": '<path d="M10 4h20l2 18h-24z" fill="#7a4526"/><path d="M12 4q8-14 16 0" fill="none" stroke-width="3"/>',
    "handbag": ('<path d="M14 6h18l2 14h-22z" fill="#f6bd3b"/><path d="M17 6q6-10 12 0" fill="none" '
                'stroke-width="2.5"/>'),
    "towel": '<path d="M-14-15q14 10 28 0l-2 6q-12 8-24 0z" fill="#fff"/>',
    "pack": '<rect x="6" y="-18" width="24" height="36" rx="6" fill="#b9773f"/><path d="M8-6h20" stroke-width="2"/>',
}
FRONT_ACC = {
    "camera": ('<path d="M-12-14l6 14M12-14l-6 14" stroke-width="2" fill="none"/>'
               '<rect x="-10" y="-2" width="20" height="14" rx="3" fill="#3b2f3a"/>'
               '<circle cy="5" r="4.5" fill="#58b6e0" stroke-width="2"/>'),
    "stethoscope": '<path d="M-8-14q-4 16 8 18 12-2 8-18" fill="none" stroke="#5d5560" stroke-width="2.5"/>'
                   '<circle cy="6" r="3.5" fill="#b9b0bd" stroke-width="1.5"/>',
    "badge": '<path d="M-12-4l4-4 4 4-4 5z" fill="#f6bd3b" stroke-width="1.5"/>',
    "necklace": '<path d="M-8-14q8 12 16 0" fill="none" stroke="#f6bd3b" stroke-width="2.5"/>'
                '<circle cy="-6" r="3" fill="#d9483b" stroke-width="1.5"/>',
}


def torso_acc(kind: str, table: dict) -> str:
    return st.doc(TORSO, TORSO, table[kind], origin=(TORSO / 2, TORSO / 2 + 2))


def arm_part(sleeve: str, skin: str) -> str:
    body = (f'<path d="M-5.5 -13h11v19q0 4-5.5 4t-5.5-4z" fill="{sleeve}"/>'
            '<path d="M1.5-11v15" stroke="#00000026" stroke-width="3"/>'
            f'<circle cy="10" r="6.5" fill="{skin}"/>')
    return st.doc(20, 36, body, origin=(10, 17))


def leg_part(pants: str, shoes: str) -> str:
    body = (f'<path d="M-5.5 -14h11v20h-11z" fill="{pants}"/><path d="M1-12v16" stroke="#00000030" '
            f'stroke-width="3"/><path d="M-10 5h14q3 0 3 4v3h-20q-1-7 3-7z" fill="{shoes}"/>')
    return st.doc(22, 32, body, origin=(11, 16))


HAND_ITEMS = {
    "hand_rock": '<circle r="11" fill="{s}"/><path d="M-8-2h16M-8 4h16" stroke-width="2"/>',
    "hand_paper": ('<path d="M-10 8v-12l-4-10q0-3 3-2l5 9v-12q0-3 3-3t3 3v11l2-13q1-3 4-2t2 3l-2 13 4-8q2-2 4-1t1 '
                   '3l-5 13v8z" fill="{s}"/>'),
    "hand_scissors": ('<path d="M-9 10v-10l-4-16q0-3 3-3t4 3l3 12 4-13q1-3 4-2t2 3l-4 16v10z" fill="{s}"/>'
                      '<circle cx="-2" cy="6" r="4" fill="{s}" stroke="none"/>'),
    "tray": ('<ellipse cy="-2" rx="24" ry="7" fill="#e8edf0"/><path d="M-22-2q22 10 44 0" stroke="#b9b0bd" '
             'stroke-width="2" fill="none"/><path d="M-10-4c-2-12 22-12 20 0z" fill="#fffaf0"/>'
             '<path d="M-8-12q4-6 8-6" stroke="#c9a878" stroke-width="2" fill="none"/>'),
    "notepad": ('<rect x="-8" y="-12" width="16" height="20" rx="2" fill="#fff"/>'
                '<path d="M-4-6h8M-4-1h8M-4 4h5" stroke="#b9b0bd" stroke-width="1.5"/>'
                '<path d="M10-14l4-4 2 2-4 4-4 1z" fill="#f6bd3b" stroke-width="1.5"/>'),
    "brush": ('<path d="M0 8l18-26" stroke="#7a4526" stroke-width="5"/><path d="M14-14l10-12 6 4-10 12z" '
              'fill="#f6bd3b" stroke-width="2"/>'),
    "wok": ('<path d="M-4 2l-18 0" stroke="#3b2f3a" stroke-width="6"/><path d="M-2-6c2 18 40 18 42 0z" '
            'fill="#4f4a57"/><path d="M4 0c8 6 24 6 32 0" stroke="#7d7685" stroke-width="2" fill="none"/>'
            '<circle cx="14" cy="-10" r="4" fill="#f6bd3b" stroke-width="1.5"/><circle cx="24" cy="-12" r="4" '
            'fill="#57b37c" stroke-width="1.5"/>'),
    "fan": ('<path d="M0 6l-22-30q22-12 44 0z" fill="#d9483b"/><path d="M0 6l-11-33M0 6v-34M0 6l11-33" '
            'stroke="#f6bd3b" stroke-width="2"/>'),
    "chopsticks": '<path d="M-2 4l22-28M4 6l20-26" stroke="#7a4526" stroke-width="3"/>',
}


def hand_item(name: str, skin: str) -> str:
    return st.doc(64, 64, HAND_ITEMS[name].replace("{s}", skin), origin=(32, 32))


def head_frame(markup: str) -> str:
    return st.doc(HEAD, HEAD, markup, origin=(HEAD / 2, HEAD / 2))


# ---------------------------------------------------------------- skeleton

BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 25},
    {"name": "body", "parent": "hip"},
    {"name": "leg_b", "parent": "hip", "x": 6},
    {"name": "leg_f", "parent": "hip", "x": -6},
    {"name": "arm_b", "parent": "body", "x": 17, "y": 30},
    {"name": "arm_f", "parent": "body", "x": -17, "y": 30},
    {"name": "item", "parent": "arm_f", "y": -22},
    {"name": "head", "parent": "body", "y": 34},
]
SLOT_ORDER = [("back_acc", "body"), ("hair_back", "head"), ("arm_b", "arm_b"), ("leg_b", "leg_b"),
              ("leg_f", "leg_f"), ("torso", "body"), ("front_acc", "body"), ("head", "head"), ("face", "head"),
              ("face_acc", "head"), ("hair", "head"), ("hat", "head"), ("arm_f", "arm_f"), ("item", "item")]
# Everyone has these parts; the others (hair, hats, bags...) are put on by the person's own file.
ALWAYS_WORN = {"head", "face", "torso", "arm_f", "arm_b", "leg_f", "leg_b"}
OFFSETS = {"torso": 18, "back_acc": 18, "front_acc": 18, "head": 30, "face": 30, "face_acc": 30, "hair": 30,
           "hat": 30, "hair_back": 30, "arm_b": -12, "arm_f": -12, "leg_b": -13, "leg_f": -13, "item": 0}


def keys(times: list[float], values: list) -> list:
    return [[t, *(v if isinstance(v, (list, tuple)) else [v])] for t, v in zip(times, values)]


def walk_clip(duration: float, swing: float, bob: float, lean: float, face: str, arms_up: float = 0) -> dict:
    t = [0, duration / 4, duration / 2, 3 * duration / 4, duration]
    return {
        "duration": duration, "loop": True,
        "bones": {
            "leg_f": {"rotate": keys(t, [swing, 0, -swing, 0, swing])},
            "leg_b": {"rotate": keys(t, [-swing, 0, swing, 0, -swing])},
            "arm_f": {"rotate": keys(t, [-swing * 0.8 - arms_up, -arms_up, swing * 0.8 - arms_up, -arms_up,
                                         -swing * 0.8 - arms_up])},
            "arm_b": {"rotate": keys(t, [swing * 0.8 + arms_up, arms_up, -swing * 0.8 + arms_up, arms_up,
                                         swing * 0.8 + arms_up])},
            "hip": {"translate": keys(t, [(0, 0), (0, bob), (0, 0), (0, bob), (0, 0)])},
            "body": {"rotate": keys([0, duration], [lean, lean])},
            "head": {"rotate": keys(t, [0, -2, 0, 2, 0])},
        },
        "slots": {"face": {"attachment": [[0, face]]}},
        "events": [[0, "step"], [duration / 2, "step"]],
    }


def idle_clip(duration: float, face: str, blink: bool = True, seated: bool = False) -> dict:
    bones = {"body": {"scale": keys([0, duration / 2, duration], [(1, 1), (1.02, 0.98), (1, 1)])},
             "head": {"translate": keys([0, duration / 2, duration], [(0, 0), (0, -0.8), (0, 0)])}}
    if seated:
        bones.update(SEATED)
    slots = {"face": {"attachment": [[0, face], [duration * 0.8, "face_blink"], [duration * 0.9, face]]
                      if blink else [[0, face]]}}
    return {"duration": duration, "loop": True, "bones": bones, "slots": slots}


SEATED = {"leg_f": {"rotate": [[0, -80]]}, "leg_b": {"rotate": [[0, -75]]},
          "hip": {"translate": [[0, 0, -4]]}}


def guest_clips() -> dict:
    clips = {
        "walk": walk_clip(0.8, 24, 2.5, 0, "face"),
        "angry_walk": walk_clip(0.6, 28, 2, 6, "face_angry"),
        "happy_walk": walk_clip(0.7, 22, 5, -3, "face_happy", arms_up=25),
        "walk_stop": idle_clip(1.6, "face"),
        "sit": idle_clip(2.0, "face", seated=True),
        "sit_stop": {"duration": 0.2, "loop": False, "bones": dict(SEATED),
                     "slots": {"face": {"attachment": [[0, "face"]]}}},
    }
    clips["angry_normal"] = {
        "duration": 0.8, "loop": True,
        "bones": {"body": {"rotate": keys([0, 0.2, 0.4, 0.6, 0.8], [0, 3, 0, -3, 0])},
                  "arm_f": {"rotate": [[0, -150], [0.4, -120], [0.8, -150]]},
                  "arm_b": {"rotate": [[0, 150], [0.4, 120], [0.8, 150]]},
                  "hip": {"translate": keys([0, 0.2, 0.4, 0.6, 0.8], [(0, 0), (0, 1.5), (0, 0), (0, 1.5), (0, 0)])},
                  "leg_f": {"rotate": [[0, 0]]}},
        "slots": {"face": {"attachment": [[0, "face_angry"]]}},
    }
    clips["happy"] = {
        "duration": 0.8, "loop": True,
        "bones": {"hip": {"translate": keys([0, 0.2, 0.4, 0.8], [(0, 0), (0, 12), (0, 0), (0, 0)])},
                  "arm_f": {"rotate": keys([0, 0.2, 0.4, 0.8], [-150, -170, -150, -150])},
                  "arm_b": {"rotate": keys([0, 0.2, 0.4, 0.8], [150, 170, 150, 150])},
                  "leg_f": {"rotate": keys([0, 0.2, 0.4], [0, -15, 0])},
                  "leg_b": {"rotate": keys([0, 0.2, 0.4], [0, 15, 0])},
                  "body": {"scale": keys([0, 0.4, 0.5, 0.8], [(1, 1), (1, 1), (1.05, 0.94), (1, 1)])}},
        "slots": {"face": {"attachment": [[0, "face_happy"]]}},
    }
    clips["eat"] = {
        "duration": 0.9, "loop": True,
        "bones": {**SEATED,
                  "arm_f": {"rotate": keys([0, 0.3, 0.45, 0.9], [-20, -150, -150, -20])},
                  "head": {"rotate": keys([0, 0.3, 0.6, 0.9], [0, 4, -2, 0])}},
        "slots": {"face": {"attachment": [[0, "face_chew"], [0.3, "face_eat"], [0.5, "face_chew"]]},
                  "item": {"attachment": [[0, "chopsticks"]]}},
    }
    return clips


def waiter_clips() -> dict:
    carry = {"arm_f": {"rotate": [[0, -80]]}, "arm_b": {"rotate": [[0, -20]]}}
    order2 = walk_clip(0.8, 20, 2, 0, "face")
    order2["bones"]["arm_f"] = {"rotate": [[0, -80]]}
    order2["bones"]["item"] = {"rotate": [[0, 80]]}
    order2["slots"]["item"] = {"attachment": [[0, "tray"]]}
    return {
        "order2": order2,
        "order3": {"duration": 0.9, "loop": False,
                   "bones": {**carry, "arm_f": {"rotate": keys([0, 0.4, 0.9], [-80, -100, -60])},
                             "item": {"rotate": keys([0, 0.4, 0.9], [80, 100, 60])},
                             "body": {"rotate": keys([0, 0.4, 0.9], [0, 8, 0])}},
                   "slots": {"face": {"attachment": [[0, "face_happy"]]},
                             "item": {"attachment": [[0, "tray"], [0.7, None]]}},
                   "events": [[0.6, "serve"]]},
        "serve1": {"duration": 1.0, "loop": True,
                   "bones": {"arm_f": {"rotate": keys([0, 0.5, 1.0], [-100, -95, -100])},
                             "item": {"rotate": [[0, 100]]},
                             "arm_b": {"rotate": keys([0, 0.25, 0.5, 0.75, 1.0], [-110, -100, -115, -100, -110])},
                             "head": {"rotate": keys([0, 0.5, 1.0], [-6, -4, -6])}},
                   "slots": {"face": {"attachment": [[0, "face"], [0.8, "face_blink"], [0.9, "face"]]},
                             "item": {"attachment": [[0, "notepad"]]}}},
        "serve2": {"duration": 0.8, "loop": True,
                   "bones": {"body": {"rotate": keys([0, 0.3, 0.8], [0, 14, 0])},
                             "arm_f": {"rotate": [[0, -100]]}, "item": {"rotate": [[0, 100]]},
                             "head": {"rotate": keys([0, 0.3, 0.8], [0, 8, 0])}},
                   "slots": {"face": {"attachment": [[0, "face_happy"]]},
                             "item": {"attachment": [[0, "notepad"]]}}},
    }


def cook_clips() -> dict:
    return {
        "Brush-oil": {"duration": 1.0, "loop": True,
                      "bones": {"arm_f": {"rotate": keys([0, 0.25, 0.5, 0.75, 1.0], [-60, -100, -60, -100, -60])},
                                "body": {"rotate": keys([0, 0.5, 1.0], [0, 4, 0])}},
                      "slots": {"item": {"attachment": [[0, "brush"]]},
                                "face": {"attachment": [[0, "face"], [0.7, "face_blink"], [0.8, "face"]]}}},
        "extra-hot": {"duration": 0.6, "loop": True,
                      "bones": {"arm_f": {"rotate": keys([0, 0.15, 0.3, 0.45, 0.6], [-70, -110, -70, -110, -70])},
                                "hip": {"translate": keys([0, 0.3, 0.6], [(0, 0), (0, 3), (0, 0)])},
                                "head": {"rotate": keys([0, 0.3, 0.6], [-4, 4, -4])}},
                      "slots": {"item": {"attachment": [[0, "fan"]]},
                                "face": {"attachment": [[0, "face_happy"]]}}},
        "bake": {"duration": 1.2, "loop": True,
                 "bones": {"arm_f": {"rotate": keys([0, 0.3, 0.6, 0.9, 1.2], [-80, -120, -80, -60, -80])},
                           "item": {"rotate": keys([0, 0.3, 0.6, 0.9, 1.2], [80, 120, 80, 60, 80]),
                                    "translate": keys([0, 0.3, 0.6, 1.2], [(0, 0), (0, 14), (0, 0), (0, 0)])},
                           "body": {"rotate": keys([0, 0.3, 0.6, 1.2], [0, -4, 0, 0])}},
                 "slots": {"item": {"attachment": [[0, "wok"]]},
                           "face": {"attachment": [[0, "face"]]}}},
    }


def mora_clips(with_sad: bool) -> dict:
    def show(hand: str) -> dict:
        return {"duration": 0.5, "loop": False,
                "bones": {"arm_f": {"rotate": keys([0, 0.2, 0.5], [-20, -135, -125])},
                          "item": {"rotate": keys([0, 0.2, 0.5], [20, 135, 125])},
                          "body": {"rotate": keys([0, 0.2, 0.5], [0, 4, 2])}},
                "slots": {"item": {"attachment": [[0, None], [0.2, hand]]},
                          "face": {"attachment": [[0, "face"]]}}}

    clips = {
        "cloth": show("hand_paper"),
        "rock": show("hand_rock"),
        "scissors": show("hand_scissors"),
        "stop": idle_clip(1.6, "face"),
        "happy": guest_clips()["happy"],
        "weep": {"duration": 0.6, "loop": True,
                 "bones": {"body": {"rotate": keys([0, 0.15, 0.3, 0.45, 0.6], [0, 3, 0, -3, 0])},
                           "head": {"rotate": [[0, -8]]},
                           "arm_f": {"rotate": keys([0, 0.3, 0.6], [-140, -150, -140])}},
                 "slots": {"face": {"attachment": [[0, "face_weep"]]}}},
    }
    if with_sad:
        clips["sad"] = {"duration": 1.2, "loop": True,
                        "bones": {"head": {"rotate": [[0, -12]], "translate": [[0, 0, -3]]},
                                  "body": {"scale": keys([0, 0.6, 1.2], [(1, 1), (1, 0.97), (1, 1)])},
                                  "arm_f": {"rotate": [[0, 8]]}, "arm_b": {"rotate": [[0, -8]]}},
                        "slots": {"face": {"attachment": [[0, "face_sad"]]}}}
    return clips


def base_armature() -> dict:
    return {
        "bones": BONES,
        "slots": [{"name": n, "bone": b, "attachment": n} if n in ALWAYS_WORN else {"name": n, "bone": b}
                  for n, b in SLOT_ORDER],
        "clips": guest_clips(),
    }


# ---------------------------------------------------------------- people

def person_parts(pid: str, look: dict) -> tuple[list[Sprite], dict]:
    """The sprites of one person and the skin that puts them on the skeleton."""
    base = f"{PEOPLE}/{pid}"
    skin = look.get("skin", SKIN)
    group = "people"
    made: list[Sprite] = []
    skin_map: dict[str, dict] = {}

    def add(slot: str, attachment: str, path: str, svg: str) -> None:
        made.append(Sprite(path, group, svg, SCALE, trim=True))
        skin_map.setdefault(slot, {})[attachment] = {"sprite": path, "x": 0, "y": OFFSETS[slot]}

    add("head", "head", f"{base}/head", head_part(skin))
    add("torso", "torso", f"{base}/torso", torso_part(look))
    add("arm_f", "arm_f", f"{base}/arm", arm_part(look.get("sleeve", look["shirt"]), skin))
    skin_map["arm_b"] = {"arm_b": dict(skin_map["arm_f"]["arm_f"])}
    add("leg_f", "leg_f", f"{base}/leg", leg_part(look["pants"], look.get("shoes", "#3b2f3a")))
    skin_map["leg_b"] = {"leg_b": dict(skin_map["leg_f"]["leg_f"])}
    hair_colour = look.get("hair_colour", "#3b2f3a")
    if look.get("hair"):
        add("hair", "hair", f"{base}/hair", head_frame(HAIR[look["hair"]].replace("{c}", hair_colour)))
    if look.get("hair_back"):
        add("hair_back", "hair_back", f"{base}/hair_back",
            head_frame(HAIR_BACK[look["hair_back"]].replace("{c}", hair_colour)))
    if look.get("hat"):
        add("hat", "hat", f"{base}/hat", head_frame(HATS[look["hat"]].replace("{c}", look.get("hat_colour", "#fff"))))
    if look.get("face_acc"):
        add("face_acc", "face_acc", f"{base}/face_acc", head_frame(st.g(FACE_ACC[look["face_acc"]], LOOK, 0)))
    if look.get("back_acc"):
        add("back_acc", "back_acc", f"{base}/back_acc", torso_acc(look["back_acc"], BACK_ACC))
    if look.get("front_acc"):
        add("front_acc", "front_acc", f"{base}/front_acc", torso_acc(look["front_acc"], FRONT_ACC))
    for name in FACES:
        skin_map.setdefault("face", {})[name] = {"sprite": f"{PEOPLE}/common/{name}", "x": 0, "y": OFFSETS["face"]}
    for name in dict.fromkeys(look.get("items", []) + ["chopsticks"]):
        path = f"{PEOPLE}/{pid}/{name}" if name.startswith("hand_") else f"{PEOPLE}/common/{name}"
        if name.startswith("hand_"):
            made.append(Sprite(path, group, hand_item(name, skin), SCALE, trim=True))
        skin_map.setdefault("item", {})[name] = {"sprite": path, "x": 0, "y": 0}
    return made, skin_map


def armature_for(entry: dict, skin_map: dict) -> dict:
    armature = {"base": "person", "skins": {"default": skin_map}}
    worn = [{"name": n, "bone": b, "attachment": n} for n, b in SLOT_ORDER
            if n not in ALWAYS_WORN and n != "item" and n in skin_map]
    if worn:
        armature["slots"] = worn
    if entry.get("prefix"):
        armature["clipPrefix"] = entry["prefix"]
    clips = {"waiter": waiter_clips, "cook": cook_clips}.get(entry.get("clips", ""))
    if clips:
        armature["clips"] = clips()
    elif entry.get("clips") == "mora":
        armature["clips"] = mora_clips(False)
    elif entry.get("clips") == "mora_sad":
        armature["clips"] = mora_clips(True)
    return armature


def portrait(parts: dict, armature: dict, head_only: bool) -> str:
    figure = pose_svg(armature, None, 0, parts)
    if head_only:
        body = (f'<circle cx="50" cy="50" r="47" fill="#bfe3ee" stroke="{st.GOLD}" stroke-width="5"/>'
                '<clipPath id="c"><circle cx="50" cy="50" r="44"/></clipPath>'
                f'<g clip-path="url(#c)"><g transform="translate(50 150) scale(1.1)">{figure}</g></g>'
                f'<circle cx="50" cy="50" r="47" fill="none" stroke="{st.INK}"/>')
        return st.doc(100, 100, body)
    return st.doc(120, 150, st.shadow(60, 140, 30, 6) + f'<g transform="translate(60 140)">{figure}</g>')


COMMON_ITEMS = ["tray", "notepad", "brush", "wok", "fan", "chopsticks"]


def build_all(art: Path):
    cast = description(art)
    made: list[Sprite] = [Sprite(f"{PEOPLE}/common/{name}", "people", face_part(name), SCALE, trim=True)
                          for name in FACES]
    for name in COMMON_ITEMS:
        made.append(Sprite(f"{PEOPLE}/common/{name}", "people", hand_item(name, SKIN), SCALE, trim=True))
    armatures = {"person": base_armature()}
    looks = {}
    for entry in cast["people"]:
        parts, skin_map = person_parts(entry["id"], entry["look"])
        made += parts
        armatures[entry["armature"]] = armature_for(entry, skin_map)
        looks[entry["armature"]] = entry
    return made, armatures, looks, cast


def inline_parts(sprites: list[Sprite]) -> dict:
    """Portraits are drawn from the parts' own SVG, nested, so they need no rendered files."""
    import base64
    parts = {}
    for s in sprites:
        data = base64.b64encode(s.svg.encode("utf-8")).decode("ascii")
        w = float(s.svg.split('width="', 1)[1].split('"', 1)[0])
        h = float(s.svg.split('height="', 1)[1].split('"', 1)[0])
        parts[s.path] = (f"data:image/svg+xml;base64,{data}", w, h, s.pivot)
    return parts


def sprites(art):
    made, armatures, looks, cast = build_all(art)
    parts = inline_parts(made)
    pictures = []
    for name, entry in looks.items():
        full = merged(name, armatures)
        if entry.get("picture"):
            pictures.append(Sprite(f"texture/home/person/guest/{entry['picture']}", "people_pictures",
                                   portrait(parts, full, False), 1.5))
        if entry.get("head"):
            pictures.append(Sprite(f"texture/home/person/person_head/{entry['head']}", "heads",
                                   portrait(parts, full, True), 1.5))
    return made + pictures


def skeletons(art):
    _, armatures, _, _ = build_all(art)
    return armatures


STRIP_FRAMES = 6


def contact_sheets(ctx):
    made, armatures, looks, cast = build_all(ctx.art)
    parts = {}
    for s in made:
        w, h = ctx.size(s.path)
        parts[s.path] = (ctx.href(s.path), w, h, ctx.pivot(s.path))
    sheets = {}
    for name, entry in looks.items():
        full = merged(name, armatures)
        prefix = full.get("clipPrefix", "")
        rows = []
        for clip_name, clip in full["clips"].items():
            cells = []
            for frame in range(STRIP_FRAMES):
                t = clip["duration"] * frame / STRIP_FRAMES
                cells.append(pose_svg(full, clip_name, t, parts))
            rows.append((prefix + clip_name, cells))
        cell_w, cell_h = 110, 150
        width = 170 + cell_w * STRIP_FRAMES
        height = 20 + cell_h * len(rows)
        body = [f'<rect width="{width}" height="{height}" fill="#f7ecd6"/>']
        for j, (label, cells) in enumerate(rows):
            y0 = 10 + j * cell_h
            body.append(f'<text x="10" y="{y0 + 80}" font-size="14" font-family="sans-serif" '
                        f'fill="#4a2a1c">{label}</text>')
            body.append(f'<path d="M170 {y0 + 135}h{cell_w * STRIP_FRAMES}" stroke="#c9b48f" stroke-width="2"/>')
            for i, cell in enumerate(cells):
                body.append(f'<g transform="translate({170 + i * cell_w + cell_w / 2} {y0 + 135})">{cell}</g>')
        sheets[f"people_{name}"] = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/'
                                    f'xlink" width="{width}" height="{height}">{"".join(body)}</svg>')
    guests = [[f"texture/home/person/guest/{e['picture']}" for e in cast["people"] if e.get("picture")]]
    heads = [[f"texture/home/person/person_head/{e['head']}" for e in cast["people"] if e.get("head")]]
    from pipeline import grid_sheet
    sheets["people_lineup"] = grid_sheet(ctx, [guests[0][:8], guests[0][8:], heads[0][:8], heads[0][8:]], cell=150)
    return sheets
