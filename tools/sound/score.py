"""Reads the music's score (chords, melody, patterns, players) and lays it out as the timed notes of one clip."""
import random

from synth import freq


def parse_melody(text: str, beats_per_bar: int) -> list:
    """The melody as (beat from the start, pitch, beats) for each note; a bar that does not add up is an error."""
    notes = []
    beat = 0.0
    bars = [bar.split() for bar in text.replace("\n", " ").split("|") if bar.strip()]
    for number, bar in enumerate(bars, 1):
        start = beat
        for token in bar:
            pitch, _, length = token.partition("/")
            beats = float(length) if length else 1.0
            if beats <= 0:
                raise ValueError(f"melody bar {number}: {token!r} has no length")
            if pitch != "r":
                freq(pitch)  # fails on a bad name
                notes.append((beat, pitch, beats))
            beat += beats
        if abs(beat - start - beats_per_bar) > 1e-6:
            raise ValueError(f"melody bar {number} holds {beat - start:g} beats, not {beats_per_bar}")
    return notes


def section_of(sections: list, bar: int) -> dict:
    current = sections[0]
    for section in sections:
        if section["from"] <= bar:
            current = section
    return current


def arrange(score) -> dict:
    """Every note of one turn of the loop, with its time in seconds, as a clip for the renderer."""
    beat_s = 60.0 / score.TEMPO
    per_bar = score.BEATS_PER_BAR
    bars = len(score.CHORDS)
    melody = parse_melody(score.MELODY, per_bar)
    if melody and melody[-1][0] + melody[-1][2] > bars * per_bar + 1e-6:
        raise ValueError("the melody is longer than the chords")
    rng = random.Random(score.HUMANISE["seed"])
    voices = score.VOICES
    notes = []

    def play(voice: str, beat: float, pitch, gain: float = 1.0) -> None:
        v = voices[voice]
        when = beat * beat_s + rng.uniform(-1.0, 1.0) * score.HUMANISE["time"]
        loudness = gain * (1.0 + rng.uniform(-1.0, 1.0) * score.HUMANISE["gain"])
        notes.append((max(0.0, when), v["instrument"], pitch, round(v["gain"] * loudness, 2), v["pan"],
                      dict(v["options"])))

    for beat, pitch, beats in melody:
        section = section_of(score.SECTIONS, int(beat // per_bar))
        play("melodyLong" if beats >= 1.5 else "melody", beat, pitch)
        if section["double"] and beats >= 1.0:
            play("double", beat, pitch)

    for bar, name in enumerate(score.CHORDS):
        chord = score.VOICINGS[name]
        section = section_of(score.SECTIONS, bar)
        first = bar * per_bar
        root, under = chord["bass"]
        play("bass", first, root)
        play("bass", first + 2, under, 0.75)
        pattern = score.PATTERNS[section["harp"]]
        eighth = per_bar / len(pattern)
        for i, tone in enumerate(pattern):
            # the first eighth of a bar a little stronger, the offbeats a little softer
            play("harp", first + i * eighth, chord["harp"][tone], 1.15 if i == 0 else (0.85 if i % 2 else 1.0))
        for pitch in chord["pad"]:
            play("pad", first, pitch)
        if section["wood"]:
            for beat, pitch in score.WOOD:
                play("wood", first + beat, pitch, 0.8 if beat % 1 else 1.0)
        if bar % score.CHIME_EVERY == 0:
            top = chord["harp"][-1]
            play("chime", first, freq(top) * 2.0)

    return {"notes": notes, "length": bars * per_bar * beat_s, "loop": True, "reverb": score.ROOM, "kind": "music"}
