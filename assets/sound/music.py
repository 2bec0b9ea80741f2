"""The evening tune of the eatery: a plucked melody over a harp-like accompaniment, a low string, a soft reed
chord, wood blocks and a bell now and then, all on the D major pentatonic scale (D E F# A B).

Twenty bars of four beats make one turn of the loop; the last bar leans on A so the tune falls back into D.
Notes are written as name/beats ("F#5/1.5"), one beat when the length is left out; "r" is a rest, "|" ends a
bar, and every bar must add up to four beats.
"""

TEMPO = 72  # beats a minute
BEATS_PER_BAR = 4

# One chord a bar; the sections say which patterns the accompaniment plays.
CHORDS = [
    "D", "D", "Bm", "Bm", "Esus", "Asus", "D", "Asus",
    "Bm", "Bm", "D", "D", "Esus", "Esus", "Asus", "Asus",
    "D", "Bm", "Esus", "Asus",
]

# bass: root and the note under it on beat three; harp: four tones low to high; pad: the held chord
VOICINGS = {
    "D": {"bass": ["D2", "A1"], "harp": ["D3", "A3", "D4", "F#4"], "pad": ["F#3", "A3", "D4"]},
    "Bm": {"bass": ["B1", "F#2"], "harp": ["B2", "F#3", "B3", "D4"], "pad": ["D3", "F#3", "B3"]},
    "Esus": {"bass": ["E2", "B1"], "harp": ["E3", "B3", "E4", "A4"], "pad": ["E3", "A3", "B3"]},
    "Asus": {"bass": ["A1", "E2"], "harp": ["A2", "E3", "A3", "D4"], "pad": ["E3", "A3", "D4"]},
}

MELODY = """
A4/.5 D5/.5 E5 F#5/1.5 E5/.5 | D5 E5/.5 D5/.5 A4/2 | B4/.5 D5/.5 F#5 E5 D5 | B4/2 A4 B4 |
E5 A5 F#5/.5 E5/.5 B4 | A4/2 E5 D5/.5 E5/.5 | F#5/1.5 E5/.5 D5 B4 | A4/3 r |
B5/1.5 A5/.5 F#5 E5 | F#5/2 D5 E5 | F#5/.5 A5/.5 B5 A5 F#5 | A5/2 F#5/.5 E5/.5 D5 |
E5 A5/1.5 B5/.5 A5 | E5/2 D5 B4 | A4 B4/.5 D5/.5 E5 F#5 | E5/3 r |
D6/1.5 B5/.5 A5 F#5 | E5 F#5/.5 E5/.5 D5 B4 | A4 B4/.5 D5/.5 E5/2 | E5/1.5 D5/.5 B4/2
"""

# Harp patterns: which of the four tones sounds on each eighth of a bar.
PATTERNS = {
    "rock": [0, 1, 2, 1, 3, 2, 1, 2],
    "climb": [0, 2, 1, 3, 2, 3, 1, 2],
}

# Each section: its first bar (from 0), the harp pattern, whether the wood blocks and the bell double play.
SECTIONS = [
    {"from": 0, "harp": "rock", "wood": False, "double": False},
    {"from": 8, "harp": "climb", "wood": True, "double": False},
    {"from": 16, "harp": "rock", "wood": True, "double": True},
]

# The players: instrument, gain, pan, and the instrument's options.
VOICES = {
    "melody": {"instrument": "pluck", "gain": 0.5, "pan": 0.1, "options": {"bright": 0.6, "dur": 1.8}},
    "melodyLong": {"instrument": "pluck", "gain": 0.5, "pan": 0.1,
                   "options": {"bright": 0.6, "dur": 3.0, "decay": 1.7}},
    "double": {"instrument": "bell", "gain": 0.13, "pan": 0.35, "options": {"bright": 0.3, "dur": 2.2}},
    "harp": {"instrument": "pluck", "gain": 0.2, "pan": -0.4, "options": {"bright": 0.35, "dur": 1.3}},
    "bass": {"instrument": "pluck", "gain": 0.42, "pan": 0.0,
             "options": {"bright": 0.2, "dur": 2.6, "decay": 1.8}},
    "pad": {"instrument": "pad", "gain": 0.06, "pan": 0.0, "options": {"bright": 0.3, "dur": 4.2}},
    "wood": {"instrument": "wood", "gain": 0.12, "pan": 0.45, "options": {"bright": 0.4, "dur": 0.25}},
    "chime": {"instrument": "bell", "gain": 0.16, "pan": 0.55, "options": {"bright": 0.5, "dur": 3.0}},
}

# Wood blocks: (beat in the bar, pitch), a low knock on two and a higher one on four with a pickup before it.
WOOD = [(1.0, "E5"), (3.0, "A5"), (3.5, "E5")]

# A bell on the first beat of every fourth bar, an octave above the chord's top harp tone.
CHIME_EVERY = 4

HUMANISE = {"seed": 7, "time": 0.008, "gain": 0.1}  # s and share of the gain, drawn evenly either way

ROOM = [45, 55, 85, 60, 12, -3]  # sox reverb: a small wooden room
