# Sourced by the real-window tests. `start_xvfb DIR [WIDTHxHEIGHT]` starts a virtual X server (1280x1440 unless
# given) on a display number of its own choosing (so tests that run side by side never share one), exports DISPLAY
# and waits until it answers.
# `find_game_window PID` waits for the game's visible window and prints its id, or fails if the game has ended.

start_xvfb() {
  local numberFile="$1/display-number"
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1440}x24" -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do
    [ -s "$numberFile" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start"; return 1; }
    sleep 0.1
  done
  [ -s "$numberFile" ] || { echo "Xvfb chose no display in 30 s"; return 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
  for _ in $(seq 300); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the display $DISPLAY did not answer in 30 s"
  return 1
}

find_game_window() {
  local pid="$1" id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "Lantern Kitchen" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before its window showed" >&2; return 1; }
    sleep 0.1
  done
  echo "no game window showed in 60 s" >&2
  return 1
}

# Clicks the canvas point (x, y) from the top left of the 750 x 1334 canvas in the window "$window", wherever
# the letterbox puts it.
click_canvas() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local scale px py
  scale=$(python3 -c "print(min($WIDTH / 750, $HEIGHT / 1334))")
  px=$(python3 -c "print(int(($WIDTH - 750 * $scale) / 2 + $1 * $scale))")
  py=$(python3 -c "print(int(($HEIGHT - 1334 * $scale) / 2 + $2 * $scale))")
  xdotool mousemove --window "$window" "$px" "$py"
  sleep 0.2
  xdotool click --window "$window" 1
  sleep 0.5
}

# In a first play's window: waits out the loading bar and the story, a tap ending each page once its hint is up,
# then buys a dish with the beginner tutorial's two clicks on the first build button.
play_to_first_dish() {
  sleep 30
  for _ in 1 2 3; do
    click_canvas 375 667
    sleep 4
  done
  click_canvas 130 1265
  sleep 1
  click_canvas 130 1265
}

# `use_work_folder NAME...` makes the folder "$work" for the test and, when the script ends, stops the virtual X
# server and each process whose id the variables NAME... hold at that moment, then removes the folder.
use_work_folder() {
  work="$(mktemp -d)"
  xvfb=""
  stopped_at_exit=("$@")
  local name
  for name in "$@"; do printf -v "$name" '%s' ""; done
  trap stop_and_clean EXIT
}

stop_and_clean() {
  local name
  for name in "${stopped_at_exit[@]}" xvfb; do
    [ -z "${!name:-}" ] || kill "${!name}" 2>/dev/null || true
  done
  rm -rf "$work"
}
