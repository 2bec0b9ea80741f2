#!/usr/bin/env bash
# Plays the import of an earlier saved game through the real game, one start after another, and checks what each
# start shows. Usage: tools/legacy/play_import.sh [BUILD_DIR] (default build/release, with playtest and
# legacy-sample built). Leaves its folders and the home screen's picture in a temporary folder it prints.
set -euo pipefail
build=${1:-build/release}
work=$(mktemp -d)
echo "folders in $work"
fail() { echo "FAIL: $*"; exit 1; }

# Runs playtest on a data folder with a few commands; prints the answers' values as JSON lines.
play() {
  local data=$1; shift
  printf '%s\n' "$@" quit | "$build/playtest" --data-dir "$data" "${PLAY_ARGS[@]}" 2>/dev/null
}
field() { python3 -c "import json,sys; d=[json.loads(l) for l in sys.stdin]; print(eval(sys.argv[1]))" "$1"; }
markers() { python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute(\"select value from data where key='recovered'\").fetchall())" "$1"; }
PLAY_ARGS=()

echo "== a first start with the earlier game"
mkdir -p "$work/a"
"$build/legacy-sample" "$work/a/jsb.sqlite" >/dev/null
out=$(play "$work/a" "until TopUserBar 30" "wait 2" "ui" "doc Service/user.json" "shot $work/home.png" "problems")
[ "$(field 'd[3]["value"]["level"]' <<<"$out")" = 8 ] || fail "level"
[ "$(field '[n["text"] for n in d[2]["nodes"] if n["path"].endswith("/coinText")][0]' <<<"$out")" = 123.5k ] || fail "coins"
[ "$(field 'any("OpenSceneAnimation" in n["path"] for n in d[2]["nodes"])' <<<"$out")" = False ] || fail "story shown"
[ "$(field 'd[5]["list"]' <<<"$out")" = "[]" ] || fail "problems"
echo "ok: level 8, 123.5k coins, no opening story, no problems; picture $work/home.png"

echo "== two restarts"
for i in 1 2; do
  out=$(play "$work/a" "until TopUserBar 30" "doc Service/user.json")
  [ "$(field 'd[1]["value"]["level"]' <<<"$out")" = 8 ] || fail "restart $i"
done
[ "$(markers "$work/a/jsb.sqlite")" = "[('true',)]" ] || fail "markers $(markers "$work/a/jsb.sqlite")"
echo "ok: still level 8, one marker 'true'"

echo "== the marked file on a device whose game was wiped"
mkdir -p "$work/b" && cp "$work/a/jsb.sqlite" "$work/b/"
out=$(play "$work/b" "until OpenSceneAnimation 30" "doc Service/user.json")
[ "$(field 'd[0]["ok"]' <<<"$out")" = True ] || fail "no new game"
echo "ok: a new game with its opening story"

echo "== no earlier database"
mkdir -p "$work/c"
out=$(play "$work/c" "until OpenSceneAnimation 30")
[ "$(field 'd[0]["ok"]' <<<"$out")" = True ] || fail "no new game"
[ ! -e "$work/c/jsb.sqlite" ] || fail "a file was made"
echo "ok: a new game, no file made"

echo "== no UserAchievement row"
mkdir -p "$work/d"
"$build/legacy-sample" --missing UserAchievement "$work/d/jsb.sqlite" >/dev/null
out=$(play "$work/d" "until OpenSceneAnimation 30" "problems")
[ "$(field 'd[0]["ok"]' <<<"$out")" = True ] || fail "no new game"
field '[p["what"] for p in d[1]["list"]]' <<<"$out" | grep -q 'no row "UserAchievement"' || fail "no error"
[ "$(markers "$work/d/jsb.sqlite")" = "[]" ] || fail "marked"
echo "ok: a new game, the error logged, no marker"

echo "== recipe key abc, with the file named by --settings"
mkdir -p "$work/e"
"$build/legacy-sample" --formula-key abc "$work/earlier.sqlite" >/dev/null
echo "{\"legacyDbPath\": \"$work/earlier.sqlite\"}" >"$work/settings.json"
PLAY_ARGS=(--settings "$work/settings.json")
out=$(play "$work/e" "until TopUserBar 30" "doc Service/user.json" "doc Service/formula.json" "doc Service/material.json")
[ "$(field 'd[1]["value"]["level"]' <<<"$out")" = 8 ] || fail "level"
[ "$(field 'd[2]["value"]' <<<"$out")" = "[]" ] || fail "recipes $(field 'd[2]["value"]' <<<"$out")"
[ "$(field 'len(d[3]["value"])' <<<"$out")" = 2 ] || fail "materials"
[ "$(markers "$work/earlier.sqlite")" = "[('true',)]" ] || fail "not marked"
echo "ok: everything but the recipes imported, the file marked"
