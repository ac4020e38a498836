#!/usr/bin/env bash
# Update latency of the overlay: the real program under Xvfb with --overlay,
# its page open in headless Chromium; 100 clicks on the lollipop team's "10"
# (xdotool), each timed from starting the click to the page's total changing.
# Prints the median and the worst; asserts nothing.
#   bench/overlay_latency.sh [build folder, default build/release] (CHANGES=n, default 100)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
changes=${CHANGES:-100}

# shellcheck source=display.sh
source bench/display.sh

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$build/src/shell/vorlix" --overlay="$port" >"$work/out" 2>&1 &
program=$!
wait_for 200 find_window || fail "no main window"
for _ in $(seq 100); do grep -q '^Overlay: ' "$work/out" && break; sleep 0.1; done
address=$(sed -n 's/^Overlay: //p' "$work/out")

python3 tests/e2e/overlay_browser.py latency "$address" "$changes" -- \
  xdotool mousemove --window "$window" 21 232 click 1
