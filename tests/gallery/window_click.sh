#!/usr/bin/env bash
# The real executable in a real X window: a click sent with xdotool presses the first scene's button, also
# after the window was resized, and SIGTERM ends the game in good order with exit code 0.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1440x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --data-dir "$work/data" --scene scenes/first >"$work/log" 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "Lantern Kitchen" | head -1)

# Clicks the canvas point (x, y) from the top left of the 750 x 1334 canvas, wherever the letterbox puts it.
click_canvas() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local scale_x scale
  scale=$(python3 -c "print(min($WIDTH / 750, $HEIGHT / 1334))")
  local px py
  px=$(python3 -c "print(int(($WIDTH - 750 * $scale) / 2 + $1 * $scale))")
  py=$(python3 -c "print(int(($HEIGHT - 1334 * $scale) / 2 + $2 * $scale))")
  xdotool mousemove --window "$window" "$px" "$py"
  sleep 0.2
  xdotool click --window "$window" 1
  sleep 0.5
}

sleep 1
click_canvas 375 967
grep -c "clicked StartButton" "$work/log" | grep -qx 1 || { echo "the first click did not press the button"; cat "$work/log"; exit 1; }
xdotool windowsize "$window" 500 700
sleep 1
click_canvas 375 967
grep -c "clicked StartButton" "$work/log" | grep -qx 2 || { echo "the click after the resize did not press the button"; cat "$work/log"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "SIGTERM ended the game with $status"; exit 1; }
echo "two clicks pressed the button, and SIGTERM quit in order"
