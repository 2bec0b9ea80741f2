#!/usr/bin/env python3
"""Builds the game's sounds (only what changed) and checks what the player will hear: every effect the game
plays has a file, none clips, the clips are levelled to each other, effects start and end without a click, and
the music is long enough and loops with no jump at its seam.

It first runs the same measurements on small made-up clips, a clean loop and a broken one, a clipped tone and a
clicking one, so a measurement that stopped telling them apart fails here too.

    check_sound.py [--out build/release/assets]
"""
import argparse
import importlib.util
import json
import math
import operator
import statistics
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))

from render import RATE, loudness  # noqa: E402
from score import parse_melody  # noqa: E402

# The effect sounds the game's code names, in the order of their values.
GAME_SOUNDS = (
    "Buy", "Settle", "Harvest", "Cooking", "NewLevel", "Synthesis", "CollectDiamond", "QRScan",
    "TableBuyAndUpgrade", "MoraSuccess", "MoraFailed", "MoraDraw", "MoraCountDown1", "MoraCountDown2",
    "MoraSelected", "ExploreOpenBox",
)
SHARED = {"ExploreOpenBox": "TableBuyAndUpgrade"}  # plays the other's clip
MUSIC_SECONDS = 60.0
EFFECT_SECONDS = 4.0
LEVEL_TOLERANCE_DB = 1.5
EDGE_LIMIT = 0.01  # an effect's first and last sample stay below this, or it clicks
SEAM_PERCENTILE = 99.0  # the jump across the seam is no bigger than this share of the music's own steps
SEAM_GAP_DB = 18.0  # neither side of the seam falls this far below the music's mean level: no gap at the seam
EDGE_WINDOW = 0.1


def decode(path: Path) -> tuple:
    """The file's two channels as floats, and whatever sox complained of while decoding."""
    done = subprocess.run(["sox", "--no-show-progress", str(path), "-t", "f32", "-L", "-c", "2", "-r", str(RATE),
                           "-"], capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"{path.name}: sox cannot read it: {done.stderr.decode(errors='replace').strip()}")
    both = array("f")
    both.frombytes(done.stdout[: len(done.stdout) - len(done.stdout) % 8])
    return both[0::2], both[1::2], done.stderr.decode(errors="replace")


def sox_peak_db(path: Path) -> float:
    """The peak level that sox's own statistics report."""
    done = subprocess.run(["sox", "--no-show-progress", str(path), "-n", "stats"], capture_output=True, text=True)
    for line in done.stderr.splitlines():
        if line.startswith("Pk lev dB"):
            return float(line.split()[3])
    raise RuntimeError(f"{path.name}: sox stats printed no peak level")


def peak_db(left: array, right: array) -> float:
    top = max(max(map(abs, left), default=0.0), max(map(abs, right), default=0.0))
    return 20.0 * math.log10(top) if top > 0 else -math.inf


def clip_faults(path: Path, left: array, right: array, warnings: str) -> list:
    faults = []
    if "clip" in warnings:
        faults.append(f"{path.name}: sox reports clipping: {warnings.strip()}")
    mine, theirs = peak_db(left, right), sox_peak_db(path)
    if mine >= 0.0 or theirs >= 0.0:
        faults.append(f"{path.name}: peak {max(mine, theirs):.2f} dBFS, not below 0")
    return faults


def mean_db(left: array, right: array) -> float:
    energy = (sum(map(operator.mul, left, left)) + sum(map(operator.mul, right, right))) / (2 * max(1, len(left)))
    return 10.0 * math.log10(energy) if energy > 0 else -math.inf


def seam(left: array, right: array) -> dict:
    """How the end of a loop meets its start: the jump across the seam against the music's own sample steps,
    and the level just before and just after the seam against the level of the whole."""
    jump = max(abs(left[0] - left[-1]), abs(right[0] - right[-1]))
    steps = sorted(map(abs, map(operator.sub, left[1:], left[:-1])))
    allowed = steps[min(len(steps) - 1, int(len(steps) * SEAM_PERCENTILE / 100.0))]
    n = int(EDGE_WINDOW * RATE)
    return {"jump": jump, "allowed": allowed, "median": statistics.median(steps), "mean_db": mean_db(left, right),
            "end_db": mean_db(left[-n:], right[-n:]), "start_db": mean_db(left[:n], right[:n])}


def seam_faults(name: str, left: array, right: array) -> tuple:
    figures = seam(left, right)
    faults = []
    if figures["jump"] > figures["allowed"]:
        faults.append(f"{name}: the seam jumps by {figures['jump']:.5f}, more than {figures['allowed']:.5f}, the "
                      f"{SEAM_PERCENTILE:g}th percentile of its own sample steps")
    if min(figures["end_db"], figures["start_db"]) < figures["mean_db"] - SEAM_GAP_DB:
        faults.append(f"{name}: its end is {figures['end_db']:.1f} dBFS and its start {figures['start_db']:.1f} "
                      f"against {figures['mean_db']:.1f} on the whole, so the loop has a gap at the seam")
    return faults, figures


def edge_faults(name: str, left: array, right: array) -> list:
    first = max(abs(left[0]), abs(right[0]))
    last = max(abs(left[-1]), abs(right[-1]))
    if max(first, last) > EDGE_LIMIT:
        return [f"{name}: starts at {first:.4f} and ends at {last:.4f}, so it clicks"]
    return []


def write_fixture(folder: Path, name: str, samples: array) -> Path:
    raw = folder / f"{name}.raw"
    both = array("f", bytes(8 * len(samples)))
    both[0::2] = samples
    both[1::2] = samples
    raw.write_bytes(both.tobytes())
    path = folder / f"{name}.wav"
    # No dither (-D): its noise is random, and a fixture must measure the same on every run.
    subprocess.run(["sox", "--no-show-progress", "-D", "-t", "f32", "-L", "-r", str(RATE), "-c", "2", str(raw), "-b",
                    "16", str(path)], check=True, capture_output=True)
    return path


def self_test() -> list:
    """The measurements must pass a clean loop and tone and fail a broken loop, a clipped and a clicking tone."""
    problems = []

    def tone(hz: float, amp: float, seconds: float = 1.0) -> array:
        return array("f", [max(-1.0, min(1.0, amp * math.sin(2 * math.pi * hz * i / RATE)))
                           for i in range(int(seconds * RATE))])

    with tempfile.TemporaryDirectory() as temp:
        folder = Path(temp)
        whole = tone(441.0, 0.3)  # 441 whole periods in the second
        cut = tone(441.0, 0.3, 0.9995)  # stops part way through a period
        fading = array("f", whole)
        fading[-4410:] = array("f", [s * 0.001 for s in whole[-4410:]])
        for label, samples, should_fail in (("clean loop", whole, False), ("cut loop", cut, True),
                                            ("loop that fades out", fading, True)):
            left, right, _ = decode(write_fixture(folder, label.replace(" ", "_"), samples))
            if bool(seam_faults(label, left, right)[0]) != should_fail:
                problems.append(f"self test: the seam check {'passes' if should_fail else 'fails'} a {label}")

        soft = tone(440.0, 0.5)
        soft[:200] = array("f", [s * i / 200 for i, s in enumerate(soft[:200])])
        soft[-200:] = array("f", [s * (199 - i) / 200 for i, s in enumerate(soft[-200:])])
        for label, samples, should_fail in (("soft tone", soft, False), ("clipped tone", tone(440.0, 1.6), True)):
            path = write_fixture(folder, label.replace(" ", "_"), samples)
            left, right, warnings = decode(path)
            faults = clip_faults(path, left, right, warnings)
            if bool(faults) != should_fail or (faults and path.name not in faults[0]):
                problems.append(f"self test: the clipping check {'passes' if should_fail else 'fails'} a {label}")
        left, right, _ = decode(write_fixture(folder, "click", tone(440.0, 0.5, 0.1013)))
        if not edge_faults("click", left, right):
            problems.append("self test: the click check passes a tone that stops on a step")
        if edge_faults("soft", soft, soft):
            problems.append("self test: the click check fails a tone with ramps")

    # A score whose bar is a beat short, or whose note is misspelt, would shift or break the whole tune.
    for melody in ("A4 B4 D5 | E5/2 F#5", "A4 B4 D5 E5 | H4/4"):
        try:
            parse_melody(melody, 4)
            problems.append(f"self test: the score reader takes the broken melody {melody!r}")
        except ValueError:
            pass
    if parse_melody("A4/.5 B4/.5 r D5/2 | E5/4", 4)[-1] != (4.0, "E5", 4.0):
        problems.append("self test: the score reader misplaces the notes of a good melody")
    return problems


def load_levels() -> dict:
    loader_spec = importlib.util.spec_from_file_location("sound_levels", ROOT / "assets" / "sound" / "levels.py")
    module = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(module)
    return module.LEVELS


def check(folder: Path) -> list:
    faults = []
    index = json.loads((folder / "index.json").read_text(encoding="utf-8"))
    effects = index.get("effects", {})
    missing = [name for name in GAME_SOUNDS if name not in effects]
    extra = [name for name in effects if name not in GAME_SOUNDS]
    if missing or extra:
        faults.append(f"index.json: missing sounds {missing}, unknown sounds {extra}")
    for name, other in SHARED.items():
        if effects.get(name) != effects.get(other):
            faults.append(f"index.json: {name} must play the clip of {other}")
    own = {name: effects[name] for name in GAME_SOUNDS if name in effects and name not in SHARED}
    if len(set(own.values())) != len(own):
        faults.append(f"index.json: effects share files: {sorted(own.values())}")

    levels = load_levels()
    music = index["music"]["file"]
    measured = {}
    contents = {}
    for file in sorted(set(own.values()) | {music}):
        path = folder / file
        if not path.is_file():
            faults.append(f"{file}: named in index.json but not built")
            continue
        left, right, warnings = decode(path)
        faults += clip_faults(path, left, right, warnings)
        seconds = len(left) / RATE
        loud = loudness(left, right)
        measured[file] = (seconds, peak_db(left, right), loud)
        if file == music:
            if seconds < MUSIC_SECONDS:
                faults.append(f"{file}: {seconds:.1f} s long, less than {MUSIC_SECONDS:g} s")
            more, figures = seam_faults(file, left, right)
            faults += more
            print(f"  seam of {file}: jump {figures['jump']:.5f} (allowed {figures['allowed']:.5f}, median step "
                  f"{figures['median']:.5f}); last {EDGE_WINDOW:g} s {figures['end_db']:.1f} dBFS, first "
                  f"{figures['start_db']:.1f} dBFS, whole {figures['mean_db']:.1f} dBFS")
        else:
            if seconds > EFFECT_SECONDS:
                faults.append(f"{file}: {seconds:.1f} s long, more than {EFFECT_SECONDS:g} s for an effect")
            faults += edge_faults(file, left, right)
            contents.setdefault(bytes(left[: RATE // 2]), []).append(file)
        target = levels["music" if file == music else "effect"]
        if abs(loud - target) > LEVEL_TOLERANCE_DB:
            faults.append(f"{file}: loudest moment {loud:.1f} dBFS, not within {LEVEL_TOLERANCE_DB:g} dB of "
                          f"{target:g}")
    for files in contents.values():
        if len(files) > 1:
            faults.append(f"{', '.join(files)}: the same sound under different names")
    if music in measured:
        music_loud = measured[music][2]
        for file, (_, _, loud) in measured.items():
            if file != music and loud >= music_loud:
                faults.append(f"{file}: loudest moment {loud:.1f} dBFS is not below the music's {music_loud:.1f}")
    for file, (seconds, peak, loud) in sorted(measured.items()):
        print(f"  {file:28} {seconds:6.2f} s  peak {peak:6.2f} dBFS  loudest 0.1 s {loud:6.1f} dBFS")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "release" / "assets")
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()

    faults = self_test()
    loader_spec = importlib.util.spec_from_file_location("s40_sound", ROOT / "tools" / "assets" / "steps" / "s40_sound.py")
    step = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(step)
    step.run(ROOT / "assets", args.out, args.jobs)
    faults += check(args.out / "sound")
    for fault in faults:
        print(f"FAIL {fault}")
    print(f"sound: {'failed' if faults else 'all checks passed'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
