#!/usr/bin/env bash
# Closing the real window, or SIGTERM, ends the game within half a second and keeps what was played: in the first
# play's beginner tutorial, in a level-2 game, and with a game server that takes requests and never answers.
set -euo pipefail
game="$1"
playtest="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../xvfb.sh"
use_work_folder server
start_xvfb "$work"
limit=0.5

# Reads one document of a data folder's store without playing a frame.
stored() {
  printf 'doc %s\nkill\n' "$2" | "$playtest" --data-dir "$1" --standin-dir "$1/standin" |
    python3 -c 'import json, sys; print(json.dumps(json.loads(sys.stdin.readline())["value"]))'
}

# end_game CASE close|term: ends the game started as $pid, checks how fast it went and that it ended well.
end_game() {
  local seconds status=0
  if [ "$2" = close ]; then
    seconds=$(python3 "$here/quit_timer.py" close "$window" "$pid")
  else
    seconds=$(python3 "$here/quit_timer.py" term "$pid")
  fi
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "$1: the game ended with $status"; tail -30 "$work/log"; exit 1; }
  python3 -c "import sys; sys.exit(0 if $seconds <= $limit else 1)" ||
    { echo "$1: the game was still running ${seconds} s after the $2 (at most $limit s)"; exit 1; }
  echo "$1: gone ${seconds} s after the $2"
}

# The first play: past the opening story into the beginner tutorial, whose first step buys a dish; the window
# closes right after the purchase, and the store holds the dish.
"$game" --data-dir "$work/first" --seed 5 >"$work/log" 2>&1 &
pid=$!
window=$(find_game_window "$pid")
play_to_first_dish
end_game "first play in its tutorial" close
dishes=$(stored "$work/first" Service/merge_tile.json |
  python3 -c 'import json, sys; print(sum(1 for t in json.load(sys.stdin) or [] if t.get("dishData")))')
[ "$dishes" -ge 1 ] || { echo "the tutorial's dish was not in the store after the window closed"; exit 1; }

# A level-2 game, played by the bot; two copies of it, one closed by its window and one by SIGTERM, each at home
# a few seconds after it starts, with the offline earnings open when the clock has moved on. Each run's play time
# reaches the store.
printf 'until OpenSceneAnimation 10\nbot 2 30\nwait 2\nquit\n' >"$work/level2.play"
"$playtest" --data-dir "$work/level2" --standin-dir "$work/level2/standin" --seed 3 "$work/level2.play" >/dev/null
online() { stored "$1" Service/time_filter.json | python3 -c 'import json, sys; print(json.load(sys.stdin)["totalOnlineDuration"])'; }
before=$(online "$work/level2")
for how in close term; do
  cp -r "$work/level2" "$work/level2-$how"
  "$game" --data-dir "$work/level2-$how" --seed 6 >"$work/log" 2>&1 &
  pid=$!
  window=$(find_game_window "$pid")
  sleep 10
  end_game "level-2 game" "$how"
  after=$(online "$work/level2-$how")
  [ "$after" -gt "$before" ] ||
    { echo "level-2 game, $how: the store's play time stayed at $before ms ($after)"; exit 1; }
done

# A server that takes every request and never answers: the window closes while a start-up request waits for it.
python3 "$here/unanswering_server.py" "$work/held" >"$work/port" &
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
url="http://127.0.0.1:$(cat "$work/port")"
printf '{"serverUrl": "%s", "reportUrl": "%s"}\n' "$url" "$url" >"$work/silent.json"
cp -r "$work/level2" "$work/level2-silent"
"$game" --data-dir "$work/level2-silent" --settings "$work/silent.json" --seed 7 >"$work/log" 2>&1 &
pid=$!
window=$(find_game_window "$pid")
for _ in $(seq 300); do [ "$(cat "$work/held" 2>/dev/null || echo 0)" -ge 1 ] && break; sleep 0.1; done
[ "$(cat "$work/held")" -ge 1 ] || { echo "the game sent the silent server no request in 30 s"; exit 1; }
sleep 0.5
end_game "server that never answers" close
level=$(stored "$work/level2-silent" Service/user.json | python3 -c 'import json, sys; print(json.load(sys.stdin)["level"])')
[ "$level" -eq 2 ] || { echo "with the silent server the stored game is at level $level, not 2"; exit 1; }
