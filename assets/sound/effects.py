"""The game's sound effects, each a tiny score on the same pentatonic scale as the music (D E F# A B).

A note is (time s, instrument, pitch, gain[, pan -1..1[, instrument options]]). Instruments: pluck, bell,
wood, coin, thud, pad, blip and hiss; see the synthesiser for their options. Pitches are note names or hertz.
"""

ROOM = [22, 50, 55, 60, 0, -5]  # a little of the eatery's room, so effects sit with the music
DRY_ROOM = [10, 60, 40, 30, 0, -8]

# Each effect sound the game plays, by its name in the code, and the clip it plays.
SOUNDS = {
    "Buy": "buy",
    "Settle": "settle",
    "Harvest": "harvest",
    "Cooking": "cooking",
    "NewLevel": "new_level",
    "Synthesis": "synthesis",
    "CollectDiamond": "collect_diamond",
    "QRScan": "qr_scan",
    "TableBuyAndUpgrade": "table_buy_and_upgrade",
    "MoraSuccess": "mora_success",
    "MoraFailed": "mora_failed",
    "MoraDraw": "mora_draw",
    "MoraCountDown1": "mora_count_down1",
    "MoraCountDown2": "mora_count_down2",
    "MoraSelected": "mora_selected",
    "ExploreOpenBox": "table_buy_and_upgrade",  # opening a reward box sounds like a new table
}

PLUCK = {"bright": 0.6, "dur": 1.0}
SHORT_BELL = {"bright": 0.6, "dur": 1.4}

EFFECTS = {
    # A dish pops onto the board: a light knock and a rising fourth.
    "buy": {"reverb": ROOM, "notes": [
        (0.0, "wood", "A5", 0.35, 0.0, {"bright": 0.6, "dur": 0.2}),
        (0.0, "hiss", None, 0.12, 0.0, {"dur": 0.12, "bright": 0.8}),
        (0.01, "pluck", "E5", 0.6, -0.1, PLUCK),
        (0.08, "pluck", "A5", 0.75, 0.1, PLUCK),
    ]},
    # Money changes hands: two coins and a small counter bell.
    "settle": {"reverb": ROOM, "notes": [
        (0.0, "coin", 2900.0, 0.55, -0.2, {"seed": 1}),
        (0.07, "coin", 3350.0, 0.5, 0.2, {"seed": 2}),
        (0.1, "bell", "D6", 0.6, 0.0, SHORT_BELL),
        (0.1, "bell", "A6", 0.3, 0.1, SHORT_BELL),
    ]},
    # A handful of coins poured out, over a warm chord.
    "harvest": {"reverb": ROOM, "notes": [
        (0.0, "coin", 2700.0, 0.5, -0.3, {"seed": 11}),
        (0.05, "coin", 3200.0, 0.45, 0.25, {"seed": 12}),
        (0.09, "coin", 2950.0, 0.45, -0.1, {"seed": 13}),
        (0.15, "coin", 3500.0, 0.4, 0.3, {"seed": 14}),
        (0.2, "coin", 3050.0, 0.35, -0.25, {"seed": 15}),
        (0.27, "coin", 3700.0, 0.3, 0.1, {"seed": 16}),
        (0.0, "pluck", "D5", 0.4, -0.1, PLUCK),
        (0.03, "pluck", "A5", 0.35, 0.1, PLUCK),
    ]},
    # The wok: a knock on iron and the sizzle of oil.
    "cooking": {"reverb": DRY_ROOM, "notes": [
        (0.0, "wood", "A4", 0.5, 0.0, {"bright": 0.3, "dur": 0.3}),
        (0.02, "hiss", None, 0.3, -0.2, {"dur": 1.1, "bright": 0.85, "seed": 3, "crackle": 60}),
        (0.05, "hiss", None, 0.25, 0.2, {"dur": 1.0, "bright": 0.8, "seed": 4, "crackle": 50}),
        (0.08, "pluck", "D5", 0.25, 0.0, PLUCK),
    ]},
    # A bright bell run up the scale that settles on an open chord.
    "new_level": {"reverb": ROOM, "notes": [
        (0.0, "bell", "D6", 0.45, -0.4, SHORT_BELL),
        (0.07, "bell", "E6", 0.45, -0.25, SHORT_BELL),
        (0.14, "bell", "F#6", 0.45, -0.1, SHORT_BELL),
        (0.21, "bell", "A6", 0.45, 0.1, SHORT_BELL),
        (0.28, "bell", "B6", 0.45, 0.25, SHORT_BELL),
        (0.35, "bell", "D7", 0.5, 0.4, SHORT_BELL),
        (0.5, "bell", "D6", 0.55, -0.2, {"bright": 0.5, "dur": 2.2}),
        (0.5, "bell", "A6", 0.4, 0.2, {"bright": 0.5, "dur": 2.2}),
        (0.5, "pluck", "D4", 0.45, 0.0, {"bright": 0.4, "dur": 1.8, "decay": 1.5}),
        (0.5, "pluck", "A4", 0.35, 0.0, {"bright": 0.4, "dur": 1.8, "decay": 1.5}),
    ]},
    # Two dishes become one: a breath that rings out as a pair of bells a fifth apart.
    "synthesis": {"reverb": ROOM, "notes": [
        (0.0, "hiss", None, 0.2, 0.0, {"dur": 0.18, "bright": 0.7, "seed": 5}),
        (0.08, "bell", "A5", 0.7, -0.15, {"bright": 0.55, "dur": 1.6}),
        (0.1, "bell", "E6", 0.45, 0.15, {"bright": 0.55, "dur": 1.6}),
        (0.08, "pluck", "A4", 0.35, 0.0, PLUCK),
    ]},
    # One glassy tink; it plays many times in a row as diamonds fly, so it is short.
    "collect_diamond": {"reverb": DRY_ROOM, "notes": [
        (0.0, "bell", "B6", 0.6, 0.0, {"bright": 0.8, "dur": 0.5}),
        (0.0, "coin", 4200.0, 0.3, 0.0, {"seed": 21, "dur": 0.25}),
    ]},
    # The scanner reads the code: two soft rising chirps.
    "qr_scan": {"reverb": DRY_ROOM, "notes": [
        (0.0, "blip", 1760.0, 0.45, 0.0, {"dur": 0.07, "glide": 0.25}),
        (0.1, "blip", 2350.0, 0.5, 0.0, {"dur": 0.1, "glide": 0.15}),
    ]},
    # Two taps of the carpenter's mallet, then a rising chord and a bell.
    "table_buy_and_upgrade": {"reverb": ROOM, "notes": [
        (0.0, "wood", "D5", 0.6, -0.2, {"bright": 0.45, "dur": 0.25}),
        (0.13, "wood", "A5", 0.6, 0.2, {"bright": 0.45, "dur": 0.25}),
        (0.3, "pluck", "D5", 0.5, -0.2, PLUCK),
        (0.36, "pluck", "F#5", 0.5, 0.0, PLUCK),
        (0.42, "pluck", "A5", 0.5, 0.2, PLUCK),
        (0.5, "bell", "D6", 0.55, 0.0, {"bright": 0.5, "dur": 1.8}),
    ]},
    # The bargain is won: a quick run up and a cheerful bell.
    "mora_success": {"reverb": ROOM, "notes": [
        (0.0, "pluck", "A4", 0.5, -0.3, PLUCK),
        (0.08, "pluck", "B4", 0.5, -0.2, PLUCK),
        (0.16, "pluck", "D5", 0.5, -0.1, PLUCK),
        (0.24, "pluck", "E5", 0.5, 0.0, PLUCK),
        (0.32, "pluck", "F#5", 0.55, 0.1, PLUCK),
        (0.4, "pluck", "A5", 0.6, 0.2, {"bright": 0.6, "dur": 1.6, "decay": 1.4}),
        (0.4, "bell", "A6", 0.4, 0.2, SHORT_BELL),
        (0.48, "bell", "D7", 0.3, 0.3, SHORT_BELL),
    ]},
    # The bargain is lost: a muted slide down onto a dull knock.
    "mora_failed": {"reverb": DRY_ROOM, "notes": [
        (0.0, "pluck", "A4", 0.55, 0.1, {"bright": 0.25, "dur": 0.5, "decay": 0.4}),
        (0.14, "pluck", "F#4", 0.55, 0.0, {"bright": 0.25, "dur": 0.5, "decay": 0.4}),
        (0.28, "pluck", "E4", 0.55, -0.1, {"bright": 0.25, "dur": 0.5, "decay": 0.4}),
        (0.44, "pluck", "D4", 0.6, 0.0, {"bright": 0.2, "dur": 0.9, "decay": 0.6}),
        (0.44, "thud", 85.0, 0.8, 0.0, {"dur": 0.4}),
    ]},
    # Neither wins: the same note twice, shrugging.
    "mora_draw": {"reverb": ROOM, "notes": [
        (0.0, "wood", "E5", 0.4, -0.2, {"bright": 0.4, "dur": 0.2}),
        (0.0, "pluck", "E5", 0.55, -0.2, PLUCK),
        (0.2, "wood", "E5", 0.4, 0.2, {"bright": 0.4, "dur": 0.2}),
        (0.2, "pluck", "E5", 0.55, 0.2, PLUCK),
    ]},
    # The count: a wood block tick, and a higher one with a bell for the last beat.
    "mora_count_down1": {"reverb": DRY_ROOM, "notes": [
        (0.0, "wood", "A5", 0.9, 0.0, {"bright": 0.5, "dur": 0.3}),
    ]},
    "mora_count_down2": {"reverb": DRY_ROOM, "notes": [
        (0.0, "wood", "D6", 0.9, 0.0, {"bright": 0.6, "dur": 0.3}),
        (0.0, "bell", "D6", 0.35, 0.0, {"bright": 0.5, "dur": 0.9}),
    ]},
    # A hand is chosen: the soft wood block of a button, with a small pluck on top.
    "mora_selected": {"reverb": DRY_ROOM, "notes": [
        (0.0, "wood", "E5", 0.7, 0.0, {"bright": 0.35, "dur": 0.2}),
        (0.01, "pluck", "B5", 0.3, 0.0, {"bright": 0.5, "dur": 0.5, "decay": 0.5}),
    ]},
}
