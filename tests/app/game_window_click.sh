#!/usr/bin/env bash
# The whole game in a real X window: after the opening story, two clicks sent with xdotool on the first build
# button buy a dish onto the board; SIGTERM saves as a quit does, and the board in the store holds the dish.
set -euo pipefail
game="$1"
playtest="$2"
work="$(mktemp -d)"
display=":$((500 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1440x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --data-dir "$work/data" --seed 5 >"$work/log" 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "Lantern Kitchen" | head -1)

# Clicks the canvas point (x, y) from the top left of the 750 x 1334 canvas, wherever the letterbox puts it.
click_canvas() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local scale px py
  scale=$(python3 -c "print(min($WIDTH / 750, $HEIGHT / 1334))")
  px=$(python3 -c "print(int(($WIDTH - 750 * $scale) / 2 + $1 * $scale))")
  py=$(python3 -c "print(int(($HEIGHT - 1334 * $scale) / 2 + $2 * $scale))")
  xdotool mousemove --window "$window" "$px" "$py"
  sleep 0.2
  xdotool click --window "$window" 1
  sleep 0.4
}

# The loading bar and the story take about half a minute; a tap ends each page of the story once its hint is up.
sleep 30
for _ in 1 2 3; do
  click_canvas 375 667
  sleep 4
done
click_canvas 130 1265
sleep 1
click_canvas 130 1265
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
