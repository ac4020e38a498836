#!/usr/bin/env bash
# The overlay page's own cost: the real program under Xvfb with --overlay,
# its page open in headless Chromium (software drawing, as in a streaming
# program's browser source without a GPU), a PK round running throughout
# (its clock on the page counting down), one click on the lollipop team's
# "10" every second for a minute. Prints the CPU time of all of Chromium's
# processes over that minute as a share of one core, and over a minute before
# it with no adds (the clock still running); asserts nothing.
#   bench/overlay_cpu.sh [build folder, default build/release]
#   (DURATION=seconds, default 60; LAYOUT=bar; OPTIONS="&motion=0" for more page options)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${DURATION:-60}
layout=${LAYOUT:-board}
options=${OPTIONS:-}

# shellcheck source=display.sh
source bench/display.sh

# Control by other programs on, so that "vorlix --send" can start the round.
mkdir -p "$XDG_CONFIG_HOME/vorlix"
echo '{"control": "on"}' >"$XDG_CONFIG_HOME/vorlix/settings.json"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$build/src/shell/vorlix" --overlay="$port" >"$work/out" 2>&1 &
program=$!
wait_for 200 find_window || fail "no main window"
for _ in $(seq 100); do grep -q '^Overlay: ' "$work/out" && break; sleep 0.1; done
address=$(sed -n 's/^Overlay: //p' "$work/out")
# Long enough for both measurements and the page's start, with time to spare.
round_seconds=$((2 * seconds + 60))
wait_for 100 "$build/src/shell/vorlix" --send round start "$round_seconds" >/dev/null \
  || fail "no PK round started: $("$build/src/shell/vorlix" --send round start "$round_seconds" 2>&1)"

python3 tests/e2e/overlay_browser.py cpu "${address}?layout=$layout$options" "$seconds" -- \
  xdotool mousemove --window "$window" 21 232 click 1
