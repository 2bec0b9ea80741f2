"""The progress windows' own pieces: the red seal that stamps a reached achievement, the arrow between the old
and the new achievement, an empty-mailbox envelope, a copy icon and the music and sound switches."""
from artlib import Sprite, style as st

GROUP = "achievement"


def seal() -> str:
    ring = (f'<circle r="40" fill="{st.RED}"/><circle r="40" fill="none"/>'
            f'<circle r="31" fill="none" stroke="#fff4dc" stroke-width="3"/>'
            f'<path d="M-15 1l10 10 20-22" fill="none" stroke="#fff4dc" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M-26-14a30 30 0 0 1 18-16" fill="none" stroke="{st.RED_LIGHT}" stroke-width="4"/>')
    return st.doc(92, 92, st.g(ring, 0, 0, 1.0, r=-12), origin=(46, 46))


def arrow() -> str:
    body = (f'<path d="M-34-12h36v-16l32 28-32 28v-16h-36z" fill="{st.GOLD}"/>'
            f'<path d="M-30-6h34" stroke="{st.GOLD_LIGHT}" stroke-width="4" fill="none"/>')
    return st.doc(76, 64, body, origin=(38, 32))


def envelope() -> str:
    body = (st.shadow(0, 46, 54, 8) +
            f'<rect x="-60" y="-38" width="120" height="80" rx="8" fill="{st.CREAM}"/>'
            f'<path d="M-60-30l60 40 60-40" fill="none"/>'
            f'<path d="M-60 42l44-34M60 42l-44-34" fill="none" stroke="{st.CREAM_DARK}"/>'
            f'<rect x="-60" y="-38" width="120" height="80" rx="8" fill="none"/>'
            f'<circle cx="0" cy="10" r="10" fill="{st.RED}"/>')
    return st.doc(136, 104, body, origin=(68, 50))


def copy_icon() -> str:
    body = (f'<rect x="-16" y="-22" width="28" height="34" rx="5" fill="{st.CREAM_DARK}"/>'
            f'<rect x="-8" y="-12" width="28" height="34" rx="5" fill="{st.CREAM}"/>'
            f'<path d="M-2-2h16M-2 6h16" stroke="{st.WOOD}" stroke-width="3"/>')
    return st.doc(56, 56, body, origin=(28, 28))


def speaker(on: bool, music: bool) -> str:
    if music:
        body = (f'<path d="M-10 14v-34l28-6v34" fill="none" stroke-width="5"/>'
                f'<ellipse cx="-16" cy="16" rx="9" ry="7" fill="{st.JADE if on else st.GREY}"/>'
                f'<ellipse cx="12" cy="10" rx="9" ry="7" fill="{st.JADE if on else st.GREY}"/>')
    else:
        body = (f'<path d="M-24-8h10l14-12v40l-14-12h-10z" fill="{st.JADE if on else st.GREY}"/>'
                + ('<path d="M8-10q8 10 0 20M14-16q14 16 0 32" fill="none" stroke-width="4"/>' if on else ''))
    if not on:
        body += f'<path d="M-26-24l48 48" stroke="{st.RED}" stroke-width="6" stroke-linecap="round"/>'
    return st.doc(64, 64, f'<circle r="30" fill="{st.CREAM}"/><circle r="30" fill="none"/>' + body,
                  origin=(32, 32))


def sprites(art):
    return [
        Sprite("texture/ui/seal", GROUP, seal(), 1.5),
        Sprite("texture/ui/arrow_right", GROUP, arrow(), 1.5),
        Sprite("texture/ui/mail_empty", GROUP, envelope(), 1.5),
        Sprite("texture/ui/icon_copy", GROUP, copy_icon(), 1.5),
        Sprite("texture/ui/music_on", GROUP, speaker(True, True), 1.5),
        Sprite("texture/ui/music_off", GROUP, speaker(False, True), 1.5),
        Sprite("texture/ui/sound_on", GROUP, speaker(True, False), 1.5),
        Sprite("texture/ui/sound_off", GROUP, speaker(False, False), 1.5),
    ]
