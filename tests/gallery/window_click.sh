#!/usr/bin/env bash
# The real executable in a real X window: a click sent with xdotool presses the first scene's button, also
# after the window was resized, and SIGTERM ends the game in good order with exit code 0.
set -euo pipefail
game="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
use_work_folder
start_xvfb "$work"

"$game" --data-dir "$work/data" --scene scenes/first >"$work/log" 2>&1 &
pid=$!
window=$(find_game_window "$pid")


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
