#!/usr/bin/env python3
"""A new player plays by taps and drags alone, through the opening story and every guide on the way, to level 8;
the game is quit and started again on the same device, and the player plays on to level 15. Every command must
succeed and nothing may go wrong on the way: no error, no exception, no missing text or picture, no overflow."""

import json
import subprocess
import sys

COMMANDS = """\
until OpenSceneAnimation 10
bot 8 60
problems
restart
bot 15 400
doc Service/user.json
problems
quit
"""


def main():
    playtest = sys.argv[1]
    run = subprocess.run([playtest], input=COMMANDS, capture_output=True, text=True, timeout=1200)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
    failures = []
    for command, answer in zip([c for c in COMMANDS.splitlines() if c], answers):
        if not answer.get("ok"):
            failures.append(f"{command}: {answer.get('error')}")
        elif command.startswith("bot"):
            print(f"{command}: level {answer['level']} in restaurant {answer['scene']} after "
                  f"{answer['gameMinutes']} game minutes; levels at {answer['minutes']}")
            if answer["acted"].get("tutorial", 0) == 0 and command.startswith("bot 8"):
                failures.append(f"{command}: no guide was followed")
        elif command == "problems" and answer["list"]:
            failures.append("problems: " + json.dumps(answer["list"][:10], ensure_ascii=False))
        elif command.startswith("doc") and (answer.get("value") or {}).get("level", 0) < 15:
            failures.append(f"{command}: the stored level is not 15: {answer.get('value')}")
    if len(answers) < len([c for c in COMMANDS.splitlines() if c]):
        failures.append(f"playtest answered {len(answers)} commands and ended with {run.returncode}: "
                        + run.stderr[-2000:])
    for failure in failures:
        print("FAILED " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
