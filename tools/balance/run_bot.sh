#!/usr/bin/env bash
# Plays a long game with the bot (outside ./test), writes the measured curve to build/balance/bot_curve.csv and
# draws it, beside the model's targets, into docs/pictures/balance_curve.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build --preset release -j4 --target playtest >/dev/null
mkdir -p build/balance
python3 tools/balance/run_bot.py --out build/balance/bot_curve.csv "$@"
python3 tools/balance/plot_curve.py build/balance/bot_curve.csv docs/pictures/balance_curve.png
