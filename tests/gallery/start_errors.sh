#!/usr/bin/env bash
# Each way the start can fail ends it with exit code 1 and one clear sentence on standard error: no display, a
# data folder that cannot be written, a malformed settings file, and a second instance on the same data.
set -uo pipefail
game="$1"
playtest="$2"
work="$(mktemp -d)"
holder=""
cleanup() {
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0

# Runs the game with the given environment and options, and checks how it ended.
expect_refusal() {
  local what="$1" pattern="$2"
  shift 2
  local status=0
  timeout 60 env "$@" >"$work/out" 2>"$work/err" || status=$?
  local lines
  lines=$(grep -c . "$work/err")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^lantern-kitchen: .*$pattern.*\.$" "$work/err"; then
    echo "$what: exit code $status, standard error:"
    cat "$work/err"
    failed=1
  else
    echo "$what: $(cat "$work/err")"
  fi
}

expect_refusal "no display" "display" -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
  "$game" --data-dir "$work/data1"

printf '{"serverUrl": ' >"$work/broken.json"
expect_refusal "malformed settings" "broken.json" SDL_VIDEODRIVER=offscreen \
  "$game" --data-dir "$work/data2" --settings "$work/broken.json"

printf '{"colour": "red"}' >"$work/unknown.json"
expect_refusal "unknown setting" "colour" SDL_VIDEODRIVER=offscreen \
  "$game" --data-dir "$work/data3" --settings "$work/unknown.json"

touch "$work/a-file"
expect_refusal "unwritable data folder" "data folder" SDL_VIDEODRIVER=offscreen \
  "$game" --data-dir "$work/a-file/data"

# playtest holds the data folder while it waits for its script on standard input.
mkfifo "$work/script"
"$playtest" --data-dir "$work/held" <"$work/script" >/dev/null 2>&1 &
holder=$!
exec 3>"$work/script"
for _ in $(seq 100); do [ -e "$work/held/lock" ] && break; sleep 0.1; done
sleep 0.5
expect_refusal "second instance" "already running" SDL_VIDEODRIVER=offscreen "$game" --data-dir "$work/held"
echo quit >&3
exec 3>&-
wait "$holder" 2>/dev/null
holder=""

exit "$failed"
