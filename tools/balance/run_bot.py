#!/usr/bin/env python3
"""Plays one long game with playtest's bot, a session to a level with a restart after each, as a free player who
closes the game now and then. Writes the level-by-time curve as CSV: when each level and each restaurant was
reached, in game minutes since the first start."""

import argparse
import csv
import json
import shutil
import subprocess
import sys
import tempfile

TOP_LEVEL = 40
LAST_RESTAURANT = 6


def open_tasks(ask):
    """The tasks of the main achievement under way, with their progress: what keeps the player in his restaurant."""
    achievements = ask("doc Service/main_achievement.json").get("value") or {}
    for achievement in achievements.values():
        if achievement.get("status") == 0:
            return {task: data["currentProgress"] for task, data in achievement.get("tasks", {}).items()
                    if data.get("status") == 0}
    return {}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--out", default="build/balance/bot_curve.csv")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--now", type=int, default=1798520000000, help="the wall clock at the start, in ms")
    parser.add_argument("--session-minutes", type=float, default=600, help="the most game minutes for one level")
    parser.add_argument("--max-hours", type=float, default=48, help="stop after this much game time")
    args = parser.parse_args()

    data = tempfile.mkdtemp(prefix="bot-balance-")
    game = subprocess.Popen([args.playtest, "--data-dir", data, "--seed", str(args.seed), "--now", str(args.now)],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        line = game.stdout.readline()
        if not line:
            sys.exit("playtest ended before answering " + command)
        return json.loads(line)

    start = ask("until OpenSceneAnimation 10")["now"]
    rows = [("level", 1, 0.0)]
    level, restaurant, failures = 1, 1, 0
    while level < TOP_LEVEL and restaurant < LAST_RESTAURANT and failures < 2:
        began = ask("wait 0")["now"]
        answer = ask(f"bot {level + 1} {args.session_minutes:g}")
        if answer["ok"]:
            failures = 0
            for key, value in sorted(answer["minutes"].items(), key=lambda kv: int(kv[0])):
                rows.append(("level", int(key), (began - start) / 60000 + value))
            for key, value in sorted(answer["sceneMinutes"].items(), key=lambda kv: int(kv[0])):
                rows.append(("restaurant", int(key), (began - start) / 60000 + value))
            level, restaurant = answer["level"], answer["scene"]
            print(f"level {level}, restaurant {restaurant} at {(answer['now'] - start) / 3600000:.2f} h, "
                  f"{answer['coins']} coins; open tasks {open_tasks(ask)}", flush=True)
            for note in answer.get("notes", []):
                print("  the bot noted: " + note, flush=True)
        else:
            failures += 1
            print("stuck: " + answer["error"], flush=True)
        if (ask("wait 0")["now"] - start) / 3600000 > args.max_hours:
            break
        ask("restart")
    problems = ask("problems")["list"]
    ask("quit")
    game.wait()
    shutil.rmtree(data, ignore_errors=True)
    with open(args.out, "w", newline="") as out:
        writer = csv.writer(out)
        writer.writerow(["kind", "number", "minutes"])
        for kind, number, minutes in rows:
            writer.writerow([kind, number, f"{minutes:.2f}"])
    print(f"wrote {args.out}; {len(problems)} problems")
    for problem in problems[:20]:
        print("  " + problem["kind"] + ": " + problem["what"])


if __name__ == "__main__":
    main()
