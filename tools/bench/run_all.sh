#!/bin/sh
# Builds what the speed table needs in the release tree and prints the table.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release -j4 --target playtest lantern-kitchen lk-floor lk-frame-probe assets >/dev/null
exec python3 tools/bench/speed_table.py --build build/release "$@"
