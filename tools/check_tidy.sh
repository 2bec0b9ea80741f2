#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every C++ file of src/ and fails on any finding.
# It reads the compile commands of a configured build tree, `release` unless one is named:
#   tools/check_tidy.sh [build-dir] [file-or-folder-filter ...]
# The generated protobuf headers must exist, so build the tree (or at least lk_proto) first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/release}
shift || true
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: configure that build first (cmake --preset release)" >&2
  exit 2
fi
filters=("$@")
[ ${#filters[@]} -eq 0 ] && filters=("$PWD/src/")
jobs=${TIDY_JOBS:-$(nproc)}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -j "$jobs" -quiet "${filters[@]}" >"$log" 2>&1 || status=$?
# A finding is a "file:line:col: warning|error: ... [check]" line; clang-tidy's own counts are not findings.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): .*\[[a-z0-9.,-]+\]$' | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "clang-tidy: $(echo "$findings" | wc -l) findings" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  tail -20 "$log"
  echo "clang-tidy did not run cleanly (exit $status)" >&2
  exit 1
fi
echo "clang-tidy: no findings"
