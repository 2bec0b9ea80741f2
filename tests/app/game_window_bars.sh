#!/usr/bin/env bash
# A level-2 game in a real X window of three shapes that the canvas does not fill: wide (1920 x 1080 and
# 2560 x 720) and tall (400 x 1400). Beside or above the canvas there is nothing but the bars' one plain colour,
# also after the window was made 1 x 1 and grown again in the middle of a drag and then hidden and shown twenty
# times; a grid of clicks and a drag over the bars spend no coin and open no side room. With LK_TEST_PICTURES set
# to a folder, the pictures are kept there.
set -euo pipefail
game="$1"
playtest="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
use_work_folder pid
start_xvfb "$work" 2560x1400

# Prints the member $2 of the document $1 of the saved game (null when there is none).
saved() {
  printf 'doc %s\nquit\n' "$1" | "$playtest" --data-dir "$work/data" --standin-dir "$work/data/standin" 2>/dev/null |
    python3 -c '
import json, sys
for line in sys.stdin:
    reply = json.loads(line)
    if "value" in reply:
        value = reply["value"]
        for key in sys.argv[1].split("."):
            value = value.get(key) if isinstance(value, dict) else None
        print(json.dumps(value))
        break
' "$2"
}

printf 'bot 2\nquit\n' | "$playtest" --data-dir "$work/data" --seed 3 >"$work/bot" 2>&1 ||
  { echo "the bot did not reach level 2"; tail -5 "$work/bot"; exit 1; }
coinsBefore=$(saved Service/user.json coin)
earnedBefore=$(saved Service/user.json totalEarn)
diamondsBefore=$(saved Service/user.json diamond)
roomsBefore=$(saved Service/store_scene.json subSceneLockState)

"$game" --data-dir "$work/data" --seed 5 >"$work/log" 2>&1 &
pid=$!
window=$(find_game_window "$pid")

# The canvas's rectangle in a window of WIDTH x HEIGHT: "x y width height".
canvas_of() {
  python3 -c "
w, h = $1, $2
s = min(w / 750, h / 1334)
cw, ch = min(w, round(750 * s)), min(h, round(1334 * s))
print((w - cw) // 2, (h - ch) // 2, cw, ch)"
}

shape() {
  xdotool windowmove "$window" 0 0 windowsize "$window" "$1" "$2"
  sleep 1.5
}

# Takes a picture of the screen's top-left WIDTH x HEIGHT (the window) and fails unless, with the canvas painted
# over (one pixel more on each side, for rounding), at most two colours are left: the bars' and the paint's.
check_bars() {
  local w="$1" h="$2" what="$3" x y cw ch colours
  read -r x y cw ch < <(canvas_of "$w" "$h")
  import -window root -crop "${w}x${h}+0+0" +repage "$work/$what.png"
  colours=$(convert "$work/$what.png" -fill 'rgb(255,0,255)' \
    -draw "rectangle $((x - 1)),$((y - 1)) $((x + cw)),$((y + ch))" -format %k info:)
  [ -z "${LK_TEST_PICTURES:-}" ] || cp "$work/$what.png" "$LK_TEST_PICTURES/bars-$what.png"
  if [ "$colours" -gt 2 ]; then
    echo "$what: $colours colours beside the canvas at ${x},${y} ${cw}x${ch}"
    exit 1
  fi
  echo "$what: $colours colour(s) beside the canvas"
}

# Clicks every 100 x 120 pixels over the bars of a WIDTH x HEIGHT window, then drags from a bar into the canvas.
click_bars() {
  local w="$1" h="$2" x y cw ch px py clicks=()
  read -r x y cw ch < <(canvas_of "$w" "$h")
  for ((py = 20; py < h; py += 120)); do
    for ((px = 20; px < w; px += 100)); do
      if ((px >= x - 1 && px <= x + cw && py >= y - 1 && py <= y + ch)); then continue; fi
      clicks+=(mousemove "$px" "$py" mousedown 1 sleep 0.02 mouseup 1 sleep 0.02)
    done
  done
  xdotool "${clicks[@]}"
  if ((x > 0)); then
    xdotool mousemove $((x / 2)) $((h / 2)) mousedown 1 sleep 0.1 mousemove $((x + cw / 2)) $((h / 2)) sleep 0.2 mouseup 1
  fi
  sleep 1
}

# Loading and the offline-earnings window: the first shape waits for the home scene.
shape 1920 1080
sleep 12
check_bars 1920 1080 wide
click_bars 1920 1080
# A drag on the board held while the window shrinks to 1 x 1 and grows again, then let go.
read -r x y cw ch < <(canvas_of 1920 1080)
xdotool mousemove $((x + cw * 300 / 750)) $((y + ch * 1050 / 1334)) mousedown 1 sleep 0.2 mousemove_relative 40 0
shape 1 1
shape 1920 1080
xdotool mouseup 1
# Hidden and shown again many times over (what a desktop does on minimising and restoring).
for _ in $(seq 20); do
  xdotool windowunmap "$window" windowmap "$window"
done
sleep 1
check_bars 1920 1080 regrown
shape 2560 720
check_bars 2560 720 wider
click_bars 2560 720
shape 400 1400
check_bars 400 1400 tall
click_bars 400 1400

kill -0 "$pid" 2>/dev/null || { echo "the game ended during the test"; cat "$work/log"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || { echo "SIGTERM ended the game with $status"; tail -20 "$work/log"; exit 1; }

coinsAfter=$(saved Service/user.json coin)
earnedAfter=$(saved Service/user.json totalEarn)
diamondsAfter=$(saved Service/user.json diamond)
roomsAfter=$(saved Service/store_scene.json subSceneLockState)
# Guests go on paying meanwhile: every coin gained must be their earnings, and none may have been spent.
spent=$((coinsBefore + earnedAfter - earnedBefore - coinsAfter))
[ "$spent" -eq 0 ] || { echo "clicks on the bars spent $spent coins ($coinsBefore -> $coinsAfter, earned $earnedBefore -> $earnedAfter)"; exit 1; }
[ "$diamondsAfter" = "$diamondsBefore" ] || { echo "clicks on the bars changed the diamonds from $diamondsBefore to $diamondsAfter"; exit 1; }
[ "$roomsAfter" = "$roomsBefore" ] || { echo "clicks on the bars opened a side room: $roomsBefore, now $roomsAfter"; exit 1; }
echo "only bars beside the canvas at three shapes; clicks on them spent no coin ($coinsBefore -> $coinsAfter, all of it earned) and opened no side room"
