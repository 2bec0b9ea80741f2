#!/usr/bin/env bash
# The whole game in a real X window: after the opening story, two clicks sent with xdotool on the first build
# button buy a dish onto the board; SIGTERM saves as a quit does, and the board in the store holds the dish.
set -euo pipefail
game="$1"
playtest="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
use_work_folder
start_xvfb "$work"

"$game" --data-dir "$work/data" --seed 5 >"$work/log" 2>&1 &
pid=$!
window=$(find_game_window "$pid")
play_to_first_dish
sleep 2
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "SIGTERM ended the game with $status"; cat "$work/log"; exit 1; }

board=$(printf 'wait 5\ndoc Service/merge_tile.json\nquit\n' | "$playtest" --data-dir "$work/data" --standin-dir "$work/data/standin" |
  python3 -c '
import json, sys
for line in sys.stdin:
    reply = json.loads(line)
    if "value" in reply:
        tiles = reply["value"] or []
        print(sum(1 for t in tiles if t.get("dishData")))
        break
')
[ "${board:-0}" -ge 1 ] || { echo "the store holds no dish on the board after two clicks (found ${board:-none})"; exit 1; }
echo "two clicks in the real window bought $board dish(es), and the store kept them after the game quit"
