#!/usr/bin/env bash
# A player gains a level and quits; the device loses its store but keeps its stand-ins (the server and the
# device id), as a reinstall does. The real game in a real X window then restores the backup and shows the
# restored home screen; closing it sends the game as it stands, so that a second reinstall comes back to exactly
# that, at home at once, with no opening story and no beginner tutorial.
# With SHOT_DIR set, the restarted home screen (and the window's picture, where ImageMagick is at hand) are kept
# there.
set -euo pipefail
game="$1"
playtest="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
use_work_folder
start_xvfb "$work"
shots="${SHOT_DIR:-$work}"
mkdir -p "$shots"

# What the first device holds when the player quits, and what the stand-in server was sent.
cat >"$work/first.play" <<'EOF'
until OpenSceneAnimation 10
bot 2 30
wait 2
doc Service/user.json
doc Service/merge_tile.json
doc Service/main_achievement.json
requests
quit
EOF
"$playtest" --data-dir "$work/data" --standin-dir "$work/data/standin" --seed 3 "$work/first.play" >"$work/first.out"

# The documents that a restore must bring back, without what the game changes by itself while it runs.
summary() {
  python3 -c '
import json, sys
docs = [json.loads(line)["value"] for line in open(sys.argv[1]) if "\"value\"" in line]
user, tiles, tasks = docs[0], docs[1] or [], docs[2] or {}
dishes = sorted((t["id"], t["dishData"]["id"], t["dishData"]["level"]) for t in tiles if t.get("dishData"))
print(json.dumps({"level": user["level"], "gameId": user["gameId"], "dishes": dishes, "tasks": sorted(tasks)}))
' "$1"
}
before=$(summary "$work/first.out")
python3 - "$work/first.out" <<'EOF'
import json, sys
saves = [r for line in open(sys.argv[1]) for r in json.loads(line).get("http", [])
         if r["path"].endswith("/user/backup/data/save")]
if not saves or any(r["status"] != 200 for r in saves):
    sys.exit(f"the level gained and the quit were not backed up: {saves}")
EOF

# The reinstall: the game's store is gone, the stand-ins' folder stays.
rm -rf "$work/data/Storage3" "$work/data/Storage2" "$work/data/Storage"
[ -d "$work/data/standin" ] || { echo "the stand-ins kept no folder"; exit 1; }

"$game" --data-dir "$work/data" --seed 4 >"$work/log" 2>&1 &
pid=$!
window=$(find_game_window "$pid")
sleep 25
if command -v import >/dev/null; then import -window "$window" "$shots/restored_window.png"; fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "SIGTERM ended the game with $status"; tail -50 "$work/log"; exit 1; }

# What the real game left in the store when it quit.
cat >"$work/left.play" <<'EOF2'
doc Service/user.json
doc Service/merge_tile.json
doc Service/main_achievement.json
kill
EOF2
"$playtest" --data-dir "$work/data" --standin-dir "$work/data/standin" --seed 5 "$work/left.play" >"$work/left.out" || true
left=$(summary "$work/left.out")
[ "$before" = "$left" ] ||
  { printf 'the reinstall lost the game\nbefore:   %s\nrestored: %s\n' "$before" "$left"; exit 1; }

# A second reinstall: the backup the window's quit sent brings back the game as it was when the window closed,
# coins included, and the home screen comes at once, with no story and no tutorial.
rm -rf "$work/data/Storage3" "$work/data/Storage2" "$work/data/Storage"
cat >"$work/again.play" <<EOF2
wait 8
doc Service/user.json
doc Service/merge_tile.json
doc Service/main_achievement.json
ui
shot $shots/restored_home.png
quit
EOF2
"$playtest" --data-dir "$work/data" --standin-dir "$work/data/standin" --seed 6 "$work/again.play" >"$work/again.out"
python3 - "$work/left.out" "$work/again.out" <<'EOF2'
import json, sys
def user(path):
    return next(json.loads(line)["value"] for line in open(path) if "\"value\"" in line)
left, again = user(sys.argv[1]), user(sys.argv[2])
for key in ("level", "exp", "coin", "diamond", "gameId"):
    if left[key] != again[key]:
        sys.exit(f"the backup sent at quit is not the game at quit: {key} {left[key]} then {again[key]}")
print(f"coins when the window closed and after the second reinstall: {left['coin']}, {again['coin']}")
ui = next(json.loads(line) for line in open(sys.argv[2]) if "\"nodes\"" in line)
if ui["scene"] != "Home":
    sys.exit(f"the restored game is in {ui['scene']}, not at home")
shown = {part for node in ui["nodes"] for part in node["path"].split("/")}
for name in ("OpenSceneAnimation", "hardTutorialFingerAnimator"):
    if name in shown:
        sys.exit(f"the restored game shows {name}")
EOF2
after=$(summary "$work/again.out")
[ "$before" = "$after" ] || { printf 'before: %s\nafter:  %s\n' "$before" "$after"; exit 1; }
echo "restored in the real window and again from its quit: $after"
