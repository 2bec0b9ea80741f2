"""The frames the tutorial draws around the place it points at, and the plate of its tip box."""
from artlib import Sprite, style as st

UI = "ui"


def frame(colour: str, radius: int) -> str:
    """A bright rounded ring that stretches around any hole; its corners keep their shape."""
    size = 2 * radius + 16
    return st.doc(size, size, f'<rect x="4" y="4" width="{size - 8}" height="{size - 8}" rx="{radius}" fill="none" '
                              f'stroke="{colour}" stroke-width="5"/>')


def sprites(art):
    return [
        Sprite("texture/ui/tutorial_frame", UI, frame("#fff3b0", 24), border=(30, 30, 30, 30)),
        Sprite("texture/ui/tutorial_frame_soft", UI, frame("#ffffff", 16), border=(22, 22, 22, 22)),
    ]
