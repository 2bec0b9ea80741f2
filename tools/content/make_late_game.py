#!/usr/bin/env python3
"""Makes the developer data set assets/FakeData/20: plays a new game with playtest's bot, a free player who pays
nothing and watches no advertisement, until the player reaches level 20, then writes every stored service document
as the developer window loads it (one file a key, under the key's own name).

The login token is left out, since a prepared save must not carry somebody's session; the game logs in again.

    python3 tools/content/make_late_game.py [--playtest build/release/playtest] [--seed 1] [--level 20]
"""

import argparse
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
KEYS_HEADER = ROOT / "src" / "rules" / "records" / "service" / "svr_save_path_config.h"
LEFT_OUT = {"Service/auth_token.json"}


def service_keys():
    """Every key the developer window copies, read from where the game declares them."""
    text = KEYS_HEADER.read_text(encoding="utf-8")
    return re.findall(r'=\s*"(Service/[a-z_]+\.json)"', text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default=str(ROOT / "build" / "release" / "playtest"))
    parser.add_argument("--seed", type=int, default=1)
    # The end of November 2026, so that every stamp of the set lies in the past when it is loaded: a stamp in the
    # future is clamped to the present at start, and the game would take the set for a first play.
    parser.add_argument("--now", type=int, default=1796000000000, help="the wall clock at the start, in ms")
    parser.add_argument("--level", type=int, default=20)
    parser.add_argument("--minutes", type=float, default=1200, help="the most game minutes the bot may take")
    parser.add_argument("--out", default=str(ROOT / "assets" / "FakeData" / "20"))
    args = parser.parse_args()

    keys = [key for key in service_keys() if key not in LEFT_OUT]
    if len(keys) < 30:
        sys.exit(f"found only {len(keys)} service keys in {KEYS_HEADER}")

    data = tempfile.mkdtemp(prefix="late-game-")
    game = subprocess.Popen([args.playtest, "--data-dir", data, "--seed", str(args.seed), "--now", str(args.now)],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        line = game.stdout.readline()
        if not line:
            sys.exit("playtest ended before answering " + command)
        answer = json.loads(line)
        if not answer.get("ok"):
            sys.exit(f"{command}: {answer.get('error')}")
        return answer

    start = ask("until OpenSceneAnimation 10")["now"]
    played = ask(f"bot {args.level} {args.minutes:g}")
    hours = (played["now"] - start) / 3600000
    print(f"level {played['level']}, restaurant {played['scene']}, {played['coins']} coins after {hours:.1f} game hours")
    documents = {key: ask(f"doc {key}")["value"] for key in keys}
    problems = ask("problems")["list"]
    ask("quit")
    game.wait()
    shutil.rmtree(data, ignore_errors=True)
    if problems:
        for problem in problems[:20]:
            print("  " + problem["kind"] + ": " + problem["what"])
        sys.exit(f"{len(problems)} problems while playing; no data set written")

    out = pathlib.Path(args.out)
    shutil.rmtree(out / "Service", ignore_errors=True)
    written = 0
    for key, value in documents.items():
        if value is None:
            continue
        path = out / key
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(value, ensure_ascii=False, sort_keys=True, separators=(",", ":")) + "\n",
                        encoding="utf-8")
        written += 1
    print(f"wrote {written} documents to {out}")


if __name__ == "__main__":
    main()
