"""Coins, diamonds and the five diamond piles of the bank."""
from artlib import Sprite, style as st

COIN = (f'<circle r="16" fill="{st.GOLD}"/><path d="M-12-6a13 13 0 0 1 10-9" fill="none" stroke="#fff" '
        f'stroke-width="2.5" opacity=".7"/><circle r="11" fill="none" stroke="{st.GOLD_LIGHT}" stroke-width="2"/>'
        f'<rect x="-4.5" y="-4.5" width="9" height="9" fill="#b9791b" stroke-width="2"/>')
GEM = (f'<path d="M-10-13h20l8 10-18 19-18-19z" fill="{st.SKY}"/><path d="M-9-11h9l-6 8h-9z" fill="{st.SKY_LIGHT}" '
       f'stroke="none"/><path d="M6-3h10l-15 16z" fill="{st.SKY_DARK}" stroke="none"/>')

# Pile layouts: (x, y, scale) of each gem, back to front.
PILES = [
    [(0, 0, 1.3)],
    [(-12, 4, 1.1), (12, 4, 1.1), (0, -6, 1.2)],
    [(-22, 8, 1.0), (0, 10, 1.0), (22, 8, 1.0), (-11, -6, 1.05), (11, -6, 1.05), (0, -18, 1.1)],
    [(-30, 12, 0.95), (-10, 14, 0.95), (10, 14, 0.95), (30, 12, 0.95), (-20, -2, 1.0), (0, 0, 1.0), (20, -2, 1.0),
     (-10, -16, 1.05), (10, -16, 1.05), (0, -28, 1.1)],
]


def pile(index: int) -> str:
    if index < 4:
        gems = "".join(st.g(GEM, x, y, s) for x, y, s in PILES[index])
        base = st.shadow(0, 30, 40, 8)
        return st.doc(110, 100, base + gems, origin=(55, 50))
    # The biggest pile comes in a chest.
    body = (st.shadow(0, 38, 48, 9) +
            f'<path d="M-40-4h80v38q0 6-6 6h-68q-6 0-6-6z" fill="{st.WOOD}"/>'
            f'<path d="M-38 22h76" stroke="{st.WOOD_DARK}" stroke-width="3" fill="none"/>'
            + "".join(st.g(GEM, x, y - 14, s) for x, y, s in PILES[3])
            + f'<rect x="-44" y="-6" width="88" height="12" rx="4" fill="{st.GOLD}"/>'
            f'<rect x="-8" y="2" width="16" height="16" rx="3" fill="{st.GOLD}"/>')
    return st.doc(120, 110, body, origin=(60, 58))


def sprites(art):
    made = [
        # The plain coin and diamond also stand alone, four times their size, in the earnings and shortage windows.
        Sprite("texture/common/coin", "ui", st.doc(40, 40, COIN, origin=(20, 20)), 4.0),
        Sprite("texture/common/diamond", "ui", st.doc(42, 40, GEM, origin=(21, 19)), 4.0),
    ]
    for index in range(5):
        made.append(Sprite(f"texture/home/bank/diamond/diamond{index}", "bank", pile(index)))
    return made
