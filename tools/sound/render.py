"""Turns a clip's description into an Ogg Vorbis file: voices are mixed here, the room is added by sox's
reverb, and the result is levelled to the loudness its kind of clip is given.

A clip is a dict:
    notes    list of (time s, instrument, pitch or None, gain[, pan -1..1[, instrument options]])
    length   seconds; for a loop the exact length of one turn, for an effect the least length
    loop     true for music: what rings past the end comes back over the start, reverb included
    reverb   sox reverb numbers (reverberance %, HF damping %, room scale %, stereo depth %, pre-delay ms,
             wet gain dB), or absent for a dry clip
    kind     "music" or "effect": which loudness the clip is levelled to
"""
import math
import operator
import subprocess
from array import array
from numbers import Real
from pathlib import Path

from synth import RATE, Bus, scaled, voice

TAIL_FLOOR_DB = -70.0  # an effect ends where its sound falls below this
END_FADE = 0.02  # s, the last bit of an effect fades out so it never stops on a step
WINDOW = 0.1  # s, loudness is the mean square of the loudest window this long
HEADROOM = 0.5  # the most the placed buses may add up to before the room


def db(value: float) -> float:
    return 20.0 * math.log10(value) if value > 0 else -math.inf


def check_note(note) -> tuple:
    if not 4 <= len(note) <= 6:
        raise ValueError(f"note {note!r} needs time, instrument, pitch and gain")
    time, instrument, pitch, gain = note[:4]
    pan = note[4] if len(note) > 4 else 0.0
    options = note[5] if len(note) > 5 else {}
    if not isinstance(pan, Real) or not -1.0 <= pan <= 1.0:
        raise ValueError(f"note {note!r}: pan must lie between -1 and 1")
    return time, instrument, pitch, gain, round(float(pan), 2), options


def buses_of(clip: dict) -> dict:
    """The clip's notes grouped by pan position: each group is mixed on its own bus, and in its own process."""
    buses = {}
    for note in clip["notes"]:
        time, instrument, pitch, gain, pan, options = check_note(note)
        buses.setdefault(pan, []).append((time, instrument, pitch, gain, options))
    if not buses:
        raise ValueError("clip has no notes")
    return buses


def render_bus(notes: list, length: float, loop: bool, path: Path) -> float:
    """Mixes one bus and writes it as raw mono 32-bit floats scaled to a peak of one (sox clips what lies
    beyond); returns the peak it had, by which the bus is scaled back when it is placed."""
    bus = Bus(length, loop)
    for time, instrument, pitch, gain, options in notes:
        bus.add(voice(instrument, pitch, options), time, gain)
    top = max(map(abs, bus.samples), default=0.0)
    path.write_bytes((scaled(bus.samples, 1.0 / top) if top > 0 else bus.samples).tobytes())
    return top


RAW = ["-t", "f32", "-L", "-r", str(RATE)]


def sox(args: list, data: bytes = b"") -> bytes:
    """Runs sox and fails on an error or on any sample it had to clip."""
    done = subprocess.run(["sox", "--no-show-progress", "-R", "-D", *args], input=data, capture_output=True)
    message = done.stderr.decode(errors="replace").strip()
    if done.returncode != 0 or "clipped" in message:
        raise RuntimeError(message or "sox failed")
    return done.stdout


def reverb_args(clip: dict) -> list:
    numbers = clip.get("reverb")
    if not numbers:
        return []
    if len(numbers) > 6 or not all(isinstance(v, Real) for v in numbers):
        raise ValueError(f"reverb takes up to six numbers, not {numbers!r}")
    return ["reverb", *(f"{v:g}" for v in numbers)]


def spread(buses: list) -> tuple:
    """The sox inputs and the remix that place each bus, scaled so no sum of them can pass half scale."""
    total = sum(peak for _, _, peak in buses) or 1.0
    inputs, left, right = [], [], []
    for number, (pan, path, top) in enumerate(buses, 1):
        inputs += [*RAW, "-c", "1", str(path)]
        headroom = HEADROOM * top / total
        angle = (pan + 1.0) * math.pi / 4.0
        left.append(f"{number}v{headroom * math.cos(angle):.6f}")
        right.append(f"{number}v{headroom * math.sin(angle):.6f}")
    if len(buses) > 1:
        inputs = ["-M", *inputs]
    return inputs, ["remix", ",".join(left), ",".join(right)]


def finish(clip: dict, buses: list, levels: dict, target: Path) -> dict:
    """Places the mixed buses (pan, raw file, peak), adds the room, levels the clip and writes target whole."""
    inputs, remix = spread(buses)
    room = reverb_args(clip)
    if clip.get("loop"):
        # Two turns through the room and keep the second: its start then holds the echo of the end.
        n = len(Path(buses[0][1]).read_bytes()) // 4
        chain = [*remix, "repeat", "1", *room, "trim", f"{n}s", f"{n}s"]
        left, right = split(sox([*inputs, *RAW, "-c", "2", "-", *chain]))
    else:
        chain = [*remix, *(["pad", "0", "2.5", *room] if room else [])]
        left, right = trim_tail(*split(sox([*inputs, *RAW, "-c", "2", "-", *chain])))
    top = peak(left, right)
    if top <= 0:
        raise ValueError("clip is silent")
    loud = loudness(left, right)
    gain = min(10.0 ** ((levels[clip.get("kind", "effect")] - loud) / 20.0), 10.0 ** (levels["peak"] / 20.0) / top)
    part = target.with_name(target.name + ".part")
    sox([*RAW, "-c", "2", "-", "-C", str(levels.get("quality", 5)), "-t", "ogg", str(part), "vol", f"{gain:.6f}"],
        interleave(left, right))
    part.replace(target)
    return {"seconds": len(left) / RATE, "peak_db": db(top * gain), "loudness_db": loud + db(gain)}


def render(clip: dict, levels: dict, target: Path, work: Path) -> dict:
    """Renders a clip in this process, bus by bus, with work as the folder for its raw buses."""
    buses = []
    for pan, notes in sorted(buses_of(clip).items()):
        path = work / f"{target.stem}.{len(buses)}.raw"
        buses.append((pan, path, render_bus(notes, clip["length"], bool(clip.get("loop")), path)))
    try:
        return finish(clip, buses, levels, target)
    finally:
        for _, path, _ in buses:
            path.unlink(missing_ok=True)


def interleave(left: array, right: array) -> bytes:
    both = array("f", bytes(8 * len(left)))
    both[0::2] = left
    both[1::2] = right
    return both.tobytes()


def split(raw: bytes) -> tuple:
    both = array("f")
    both.frombytes(raw[: len(raw) - len(raw) % 8])
    return both[0::2], both[1::2]


def trim_tail(left: array, right: array) -> tuple:
    floor = 10.0 ** (TAIL_FLOOR_DB / 20.0)
    end = len(left)
    while end > 0 and abs(left[end - 1]) < floor and abs(right[end - 1]) < floor:
        end -= 1
    end = min(len(left), end + int(END_FADE * RATE))
    left, right = left[:end], right[:end]
    k = min(end, int(END_FADE * RATE))
    ramp = array("f", [(k - 1 - i) / k for i in range(k)])
    left[end - k :] = array("f", map(operator.mul, left[end - k :], ramp))
    right[end - k :] = array("f", map(operator.mul, right[end - k :], ramp))
    return left, right


def peak(left: array, right: array) -> float:
    return max(max(map(abs, left), default=0.0), max(map(abs, right), default=0.0))


def loudness(left: array, right: array) -> float:
    """The mean square of the loudest 0.1 s (half-overlapping windows, both channels), in dBFS."""
    size = int(WINDOW * RATE)
    hop = size // 2
    best = 0.0
    for start in range(0, max(1, len(left) - size + 1), hop):
        l, r = left[start : start + size], right[start : start + size]
        energy = (sum(map(operator.mul, l, l)) + sum(map(operator.mul, r, r))) / (2 * max(1, len(l)))
        best = max(best, energy)
    return 10.0 * math.log10(best) if best > 0 else -math.inf


