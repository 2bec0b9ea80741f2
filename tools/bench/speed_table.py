#!/usr/bin/env python3
"""Measures a late game (every tile of the board holding a dish, every room open and seated) in playtest against
the floor, a bare window with one line of text, and prints the speed table with each figure beside its limit."""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LATE_GAME = ROOT / "assets" / "FakeData" / "20" / "Service"
TILE_OCCUPIED = 8
TILE_OPEN = 5

FRAME_P50_MS = 0.5
FRAME_P99_MS = 2.0
DRAW_CALLS = 150
START_TIMES_FLOOR = 4.0
MEMORY_TIMES_FLOOR = 2.0
FLAT_MIB_PER_HOUR = 0.5
HOUR_SECONDS = 18.0
WINDOW_FPS = 60.0
FPS_SLACK = 0.5  # frames a second lost to the one-second reading windows, not to drawing
REST_SHARE = 0.5
PACE_THREADS = (4, 8)


def late_game_documents():
    """The late game's documents, with each open but empty tile of the board given a dish from a filled one."""
    docs = {}
    for path in sorted(LATE_GAME.glob("*.json")):
        docs["Service/" + path.name] = json.loads(path.read_text(encoding="utf-8"))
    tiles = docs["Service/merge_tile.json"]
    filled = [t for t in tiles if t.get("dishData")]
    for tile in tiles:
        if tile.get("state") == TILE_OPEN and not tile.get("dishData"):
            tile["dishData"] = json.loads(json.dumps(filled[tile["id"] % len(filled)]["dishData"]))
            tile["state"] = TILE_OCCUPIED
    return docs


class Playtest:
    """One playtest process fed a script; records when each answer arrived."""

    def __init__(self, build, commands, seed=1):
        self.data = tempfile.mkdtemp(prefix="lk-speed-")
        script = "\n".join(commands + ["quit"]) + "\n"
        self.started = time.perf_counter()
        self.proc = subprocess.Popen([str(build / "playtest"), "--data-dir", self.data, "--seed", str(seed)],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, cwd=build)
        self.proc.stdin.write(script)
        self.proc.stdin.close()
        self.commands = commands + ["quit"]

    def answers(self):
        """Yields (command, answer, seconds since the previous answer, seconds since the start)."""
        last = self.started
        for command in self.commands:
            line = self.proc.stdout.readline()
            now = time.perf_counter()
            if not line:
                raise RuntimeError(f"playtest ended before answering: {command[:60]}")
            answer = json.loads(line)
            if not answer.get("ok"):
                raise RuntimeError(f"{command[:60]}: {answer.get('error')}")
            yield command, answer, now - last, now - self.started
            last = now

    def close(self):
        self.proc.wait(timeout=60)
        shutil.rmtree(self.data, ignore_errors=True)


def put_commands(docs):
    return [f"put {key} {json.dumps(value, ensure_ascii=False, separators=(',', ':'))}" for key, value in docs.items()]


def read_rss(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


class VirtualDisplay:
    """An X server of its own, so that the game and the floor run in real windows paced as a player sees them."""

    def __enter__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1440x24", "-nolisten",
                                      "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as fd:
            self.env = dict(os.environ, DISPLAY=":" + fd.readline().strip())
        return self

    def __exit__(self, *_):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def prepared_late_game(build, docs):
    """A data folder holding the late game as playtest saved it, once the wall clock has passed its last logout."""
    prepared = Playtest(build, put_commands(docs) + ["until Home 120", "wait 5"])
    saved_ms = 0
    for _, answer, _, _ in prepared.answers():
        saved_ms = max(saved_ms, answer.get("now", 0))
    prepared.proc.wait(timeout=60)
    # playtest's clock runs ahead of the wall clock. A game started before the wall clock has passed the saved
    # logout would take the returning player for a new one and play the opening story instead of the late game.
    time.sleep(max(0.0, (saved_ms + 2000) / 1000 - time.time()))
    return prepared.data


def window_memory(build, prepared, seconds):
    """Resident memory of the floor and of the game's own executable in real windows, the game on the late game."""
    folder = Path(tempfile.mkdtemp(prefix="lk-memory-"))
    data = folder / "data"
    shutil.copytree(prepared, data)
    with VirtualDisplay() as display:
        floor = subprocess.Popen([str(build / "bench" / "lk-floor"), "--window", "--frames", "600"],
                                 stdout=subprocess.PIPE, text=True, env=display.env)
        json.loads(floor.stdout.readline())
        floor_rss = json.loads(floor.stdout.readline())["rssMiB"]
        floor.wait(timeout=60)
        game = subprocess.Popen([str(build / "lantern-kitchen"), "--data-dir", data, "--seed", "1"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=display.env)
        samples = []
        for _ in range(int(seconds)):
            time.sleep(1)
            if game.poll() is not None:
                raise RuntimeError("the game ended by itself")
            samples.append(read_rss(game.pid))
        game.terminate()
        game.wait(timeout=30)
    shutil.rmtree(folder, ignore_errors=True)
    return floor_rss, samples


def read_probe(path):
    """The frame probe's lines: (seconds, frames, seconds slept, thread CPU seconds), each since the first frame."""
    rows = []
    if path.exists():
        for line in path.read_text().splitlines():
            parts = line.split()
            if len(parts) == 4:
                rows.append(tuple(float(v) for v in parts))
    return rows


def window_pace(build, data, probe, threads, seconds, warmup):
    """Frames a second and the game thread's rest per frame of the late game in a 750 x 1334 window, drawn by
    Mesa's software rasteriser with `threads` threads, over `seconds` after `warmup` seconds from the first frame."""
    folder = Path(tempfile.mkdtemp(prefix="lk-pace-"))
    try:
        shutil.copytree(data, folder / "data")
        log = folder / "frames.txt"
        with VirtualDisplay() as display:
            env = dict(display.env, LP_NUM_THREADS=str(threads), LD_PRELOAD=str(probe), LK_FRAME_PROBE=str(log),
                       LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe")
            game = subprocess.Popen([str(build / "lantern-kitchen"), "--data-dir", str(folder / "data"), "--seed",
                                     "1"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
            try:
                deadline = time.monotonic() + 120
                while time.monotonic() < deadline:
                    rows = read_probe(log)
                    if rows and rows[-1][0] >= warmup + seconds:
                        break
                    if game.poll() is not None:
                        raise RuntimeError("the game ended by itself")
                    time.sleep(0.5)
                geometry = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Lantern Kitchen",
                                           "getwindowgeometry"], capture_output=True, text=True, env=display.env)
                size = next((line.split()[-1] for line in geometry.stdout.splitlines() if "Geometry" in line), "?")
            finally:
                game.terminate()
                game.wait(timeout=30)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    first = next((r for r in rows if r[0] >= warmup), None)
    last = rows[-1] if rows else None
    if first is None or last is None or last[1] <= first[1]:
        raise RuntimeError(f"the window drew no frames with {threads} rasteriser threads")
    frames = last[1] - first[1]
    elapsed = last[0] - first[0]
    # The thread rests whenever it does not run: asleep between frames, or waiting for the display or for the
    # rasteriser to finish the frame it presented.
    cpu = last[3] - first[3]
    idle = max(0.0, elapsed - cpu)
    return {"threads": threads, "size": size, "fps": frames / elapsed,
            "restMs": idle / frames * 1000, "rest": idle / elapsed, "cpuMs": cpu / frames * 1000}


def floor_runs(build, runs):
    shown = []
    for _ in range(runs):
        started = time.perf_counter()
        proc = subprocess.Popen([str(build / "bench" / "lk-floor")], stdout=subprocess.PIPE, text=True)
        json.loads(proc.stdout.readline())
        shown.append(time.perf_counter() - started)
        json.loads(proc.stdout.readline())
        proc.wait(timeout=30)
        if proc.returncode != 0:
            raise RuntimeError("the floor program failed")
    return statistics.median(shown)


def cold_starts(build, docs, runs):
    times = []
    for _ in range(runs):
        play = Playtest(build, put_commands(docs) + ["until Home 120"])
        for command, _, _, since_start in play.answers():
            if command.startswith("until"):
                times.append(since_start)
        play.close()
    return statistics.median(times), times


def long_run(build, docs, hours, settle):
    # The hours come before the drawn minute, so that every hourly sample follows a single drawn frame.
    commands = put_commands(docs) + ["until Home 120", "doc Service/user.json", f"wait {settle}", "stats 0.016"]
    for _ in range(hours):
        commands += ["wait 3600", "stats 0.016"]
    commands += ["ui", "stats 60", "problems"]
    play = Playtest(build, commands)
    result = {"hourSeconds": [], "rss": [], "hourly": []}
    for command, answer, took, _ in play.answers():
        if command.startswith("doc"):
            result["level"] = answer["value"]["level"]
        elif command == "ui":
            result["scene"] = answer["scene"]
            result["guests"] = sum(1 for n in answer["nodes"] if "PersonItem" in n["components"])
            result["tables"] = sum(1 for n in answer["nodes"] if "Table" in n["components"])
        elif command == "stats 60":
            result["frame"] = answer
        elif command == "wait 3600":
            result["hourSeconds"].append(took)
        elif command == "stats 0.016":
            result["rss"].append(answer["rssMiB"])
            result["hourly"].append((answer["nodes"], answer["listeners"]))
        elif command == "problems":
            result["problems"] = answer["list"]
    play.close()
    return result


def slope(values):
    """The least-squares growth per step of a series."""
    n = len(values)
    if n < 2:
        return 0.0
    mean_x, mean_y = (n - 1) / 2, statistics.fmean(values)
    num = sum((i - mean_x) * (v - mean_y) for i, v in enumerate(values))
    return num / sum((i - mean_x) ** 2 for i in range(n))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    parser.add_argument("--hours", type=int, default=10, help="hours of game time for the memory and hour figures")
    parser.add_argument("--runs", type=int, default=5, help="starts of the floor and of the game")
    parser.add_argument("--window-seconds", type=float, default=30, help="real seconds the game runs in its window")
    parser.add_argument("--settle", type=float, default=180, help="game seconds for the rooms to fill before measuring")
    parser.add_argument("--probe", type=Path, help="the frame probe to load into the game (default: <build>/bench)")
    parser.add_argument("--pace-seconds", type=float, default=20, help="real seconds of each frame-rate reading")
    args = parser.parse_args()
    build = args.build.resolve()
    load_before = os.getloadavg()

    docs = late_game_documents()
    floor_start = floor_runs(build, args.runs)
    game_start, _ = cold_starts(build, docs, args.runs)
    probe = (args.probe or build / "bench" / "frame_probe.so").resolve()
    prepared = prepared_late_game(build, docs)
    try:
        floor_rss, window_rss = window_memory(build, prepared, args.window_seconds)
        paces = [window_pace(build, prepared, probe, threads, args.pace_seconds, 10) for threads in PACE_THREADS]
    finally:
        shutil.rmtree(prepared, ignore_errors=True)
    game_rss = window_rss[-1]
    run = long_run(build, docs, args.hours, args.settle)
    load_after = os.getloadavg()

    frame = run["frame"]
    hours = run["hourSeconds"]
    rss = run["rss"]
    growth = slope(rss)
    rows = [
        ("the game's own time per frame, median", f"{frame['cpuMsP50']:.3f} ms", f"{FRAME_P50_MS} ms",
         frame["cpuMsP50"] <= FRAME_P50_MS),
        ("the game's own time per frame, 99th percentile", f"{frame['cpuMsP99']:.3f} ms", f"{FRAME_P99_MS} ms",
         frame["cpuMsP99"] <= FRAME_P99_MS),
        ("draw calls per frame", f"{frame['drawCalls']}", f"{DRAW_CALLS}", frame["drawCalls"] <= DRAW_CALLS),
        ("cold start to the home scene", f"{game_start * 1000:.0f} ms ({game_start / floor_start:.1f} × floor)",
         f"{START_TIMES_FLOOR:g} × floor ({floor_start * 1000:.0f} ms)",
         game_start <= START_TIMES_FLOOR * floor_start),
        (f"resident memory, in a window after {len(window_rss)} s",
         f"{game_rss:.0f} MiB ({game_rss / floor_rss:.2f} × floor)", f"{MEMORY_TIMES_FLOOR:g} × floor ({floor_rss:.0f} MiB)",
         game_rss <= MEMORY_TIMES_FLOOR * floor_rss),
        (f"resident memory over {len(rss) - 1} hours of game time (playtest)",
         f"{rss[0]:.0f} → {max(rss):.0f} → {rss[-1]:.0f} MiB; {growth:+.2f} MiB/h" if rss else "-",
         f"flat (≤ {FLAT_MIB_PER_HOUR} MiB/h over the whole run)", bool(rss) and abs(growth) <= FLAT_MIB_PER_HOUR),
        *[(f"frames a second in a {pace['size']} window, {pace['threads']} rasteriser threads",
            f"{pace['fps']:.1f}", f"at least {WINDOW_FPS:g}", pace["fps"] >= WINDOW_FPS - FPS_SLACK) for pace in paces],
        *[(f"the game thread's rest per frame, {pace['threads']} rasteriser threads",
           f"{pace['restMs']:.1f} ms ({pace['rest'] * 100:.0f} %)", f"at least {REST_SHARE * 100:g} % of each frame",
           pace["rest"] >= REST_SHARE if pace["threads"] == max(PACE_THREADS) else None) for pace in paces],
        ("one hour of game time in playtest, not drawn",
         f"{statistics.median(hours):.1f} s (worst {max(hours):.1f} s)" if hours else "-", f"{HOUR_SECONDS:g} s",
         bool(hours) and max(hours) <= HOUR_SECONDS),
    ]
    print(f"A late game: level {run.get('level')}, every board tile holding a dish, {run.get('guests')} guests "
          f"at {run.get('tables')} tables after {args.settle:g} s, {frame['nodes']} nodes.")
    print(f"Load average {load_before[0]:.1f} before, {load_after[0]:.1f} after, on {os.cpu_count()} cores; "
          f"the window drawn by Mesa's software rasteriser under Xvfb.")
    print()
    print("| a late game with a full board and full rooms | measured | at most | |")
    print("|---|---|---|---|")
    for name, measured, limit, ok in rows:
        print(f"| {name} | {measured} | {limit} | {'' if ok is None else 'ok' if ok else 'over'} |")
    print("\nby the hour: " + ", ".join(f"{m:.0f} MiB/{n} nodes/{l} listeners" for m, (n, l) in
                                      zip(rss, run["hourly"])))
    if run.get("problems"):
        print(f"\n{len(run['problems'])} problems during the run, the first: {run['problems'][0]}", file=sys.stderr)
    print("in the window: " + ", ".join(f"{p['threads']} threads {p['cpuMs']:.1f} ms of the game thread's CPU a frame"
                                         for p in paces))
    return 0 if all(ok is not False for *_, ok in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
