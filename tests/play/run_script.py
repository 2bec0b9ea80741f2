#!/usr/bin/env python3
"""Runs one whole-game script with playtest and fails when a command fails or a `problems` answer lists anything.

playtest answers every command with one line of JSON, in order, so the answers are paired with the script's
commands to find those of `problems`."""
import json
import subprocess
import sys


def commands(path):
    with open(path, encoding="utf-8") as script:
        for line in script:
            line = line.strip()
            if line and not line.startswith("#"):
                yield line


def main():
    playtest, script = sys.argv[1], sys.argv[2]
    run = subprocess.run([playtest, script], stdout=subprocess.PIPE, text=True)
    sys.stdout.write(run.stdout)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    failed = run.returncode != 0
    for command, answer in zip(commands(script), answers):
        if command.split()[0] == "problems" and answer.get("list"):
            print(f"{script}: something went wrong: {json.dumps(answer['list'], ensure_ascii=False)}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
