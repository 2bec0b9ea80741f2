#!/usr/bin/env bash
# The installed game as a desktop sees it: `cmake --install` puts a valid menu entry in share/applications that
# starts the installed executable, and the game's icon in the hicolor theme under the entry's icon name. Started
# from the install, the game's window carries the same picture and the window class the entry names, so the
# task bar shows it with its own name and icon.
set -euo pipefail
build="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb.sh"
use_work_folder pid
fail() { echo "$*"; exit 1; }

prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "the install failed"; }

entry="$prefix/share/applications/lantern-kitchen.desktop"
[ -f "$entry" ] || fail "no menu entry at share/applications/lantern-kitchen.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
key() { sed -n "s/^$1=//p" "$entry" | head -1; }
[ "$(key Name)" = "Lantern Kitchen" ] || fail "the entry's name is '$(key Name)'"
exec_line="$(key Exec)"
[ "$exec_line" = "\"$prefix/bin/lantern-kitchen\"" ] || fail "the entry starts '$exec_line', not the installed game"
[ -x "$prefix/bin/lantern-kitchen" ] || fail "the installed executable is missing"

icon_name="$(key Icon)"
icon="$prefix/share/icons/hicolor/256x256/apps/$icon_name.png"
[ -f "$icon" ] || fail "the icon '$icon_name' is not in the hicolor theme (looked for $icon)"
[ "$(identify -format '%m %w %h' "$icon")" = "PNG 256 256" ] || fail "the icon is not a 256 x 256 PNG"

# The installed game in a window: its class and its icon, read back from the X server.
start_xvfb "$work"
"$prefix/bin/lantern-kitchen" --data-dir "$work/data" --seed 3 >"$work/game.log" 2>&1 &
pid=$!
window=$(find_game_window "$pid") || { cat "$work/game.log"; exit 1; }
class="$(xprop -id "$window" WM_CLASS)"
[[ "$class" == *"\"$(key StartupWMClass)\""* ]] || fail "the window's class is $class, not the entry's StartupWMClass"
xprop -id "$window" -len 4000000 -notype 32c _NET_WM_ICON >"$work/window-icon" || fail "the window has no icon"
convert "$icon" -depth 8 rgba:"$work/icon.rgba"
python3 - "$work/window-icon" "$work/icon.rgba" <<'PY'
import sys
# xprop prints "_NET_WM_ICON = width, height, pixel, ..." with each pixel as one ARGB number.
numbers = [int(n) for n in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
width, height, pixels = numbers[0], numbers[1], numbers[2:]
rgba = open(sys.argv[2], "rb").read()
if (width, height) != (256, 256) or len(pixels) != width * height:
    sys.exit(f"the window's icon is {width} x {height}, not the installed 256 x 256 picture")
worst = 0
for i, argb in enumerate(pixels):
    r, g, b, a = rgba[4 * i:4 * i + 4]
    if a == 0:
        continue  # the colour of a transparent pixel is free
    shown = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, (argb >> 24) & 255)
    worst = max(worst, max(abs(x - y) for x, y in zip(shown, (r, g, b, a))))
if worst > 2:
    sys.exit(f"the window's icon is another picture than the installed one (a channel differs by {worst})")
PY
echo "installed: a valid menu entry starting $prefix/bin/lantern-kitchen, the icon '$icon_name' in hicolor," \
     "and the game's window shows the same icon with the entry's class"
