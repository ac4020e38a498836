#!/usr/bin/env bash
# A kill right after a click: the real program under Xvfb, the lollipop
# team's "10" clicked (xdotool) and the program killed with SIGKILL 50 ms
# after the X server has the click, KILLS times (default 30), each start with
# an empty data folder. Prints the median and the worst time from starting
# the click (xdotool included) to the crash-safe file holding the new total,
# and how many kills lost the click; asserts nothing.
#   bench/kill_after_click.sh [build folder, default build/release]   (KILLS=n, DELAY_MS=n)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

# shellcheck source=display.sh
source bench/display.sh

python3 bench/kill_after_click.py "$build/src/shell/vorlix" "$work" --kills "${KILLS:-30}" --delay-ms "${DELAY_MS:-50}"
