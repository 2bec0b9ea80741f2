#!/usr/bin/env python3
"""A reinstall as playtest's page describes it: a player plays in data folder A and quits; then the game starts on a
new, empty data folder B with A's stand-in folder, which keeps the account, the server's backup and the device id.
The game of A must come back (level, coins, diamonds, game id), and the stand-ins must keep to their own folder."""

import json
import os
import subprocess
import sys
import tempfile

FIRST = """\
until OpenSceneAnimation 10
bot 3 60
wait 2
doc Service/user.json
quit
"""

REINSTALLED = """\
wait 8
doc Service/user.json
ui
quit
"""

KEPT = ("level", "coin", "diamond", "exp", "gameId")


def play(playtest, commands, *options):
    run = subprocess.run([playtest, *options], input=commands, capture_output=True, text=True, timeout=300)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if run.returncode != 0 or not all(a.get("ok") for a in answers):
        sys.exit(f"playtest {' '.join(options)} failed ({run.returncode}): {run.stdout[-2000:]}{run.stderr[-2000:]}")
    return answers


def user_of(answers):
    return next(a["value"] for a in answers if "value" in a)


def main():
    playtest = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        a, b = os.path.join(work, "A"), os.path.join(work, "B")
        before = user_of(play(playtest, FIRST, "--data-dir", a, "--seed", "3"))
        if before["level"] < 3:
            sys.exit(f"the first game did not reach level 3: {before}")
        answers = play(playtest, REINSTALLED, "--data-dir", b, "--standin-dir", os.path.join(a, "standin"), "--seed",
                       "4")
        after = user_of(answers)
        lost = {key: (before[key], after[key]) for key in KEPT if before[key] != after[key]}
        if lost:
            sys.exit(f"the reinstall did not bring back the game of A (before, after): {lost}")
        scene = next(a["scene"] for a in answers if "nodes" in a)
        if scene != "Home":
            sys.exit(f"the reinstalled game is in {scene}, not at home")
        if os.path.exists(os.path.join(b, "standin")):
            sys.exit("the stand-ins wrote into the new data folder although another folder was given")
        print(f"restored on a new data folder: {json.dumps({key: after[key] for key in KEPT})}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
