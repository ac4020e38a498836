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

if [ -z "${VORLIX_BENCH_DISPLAY:-}" ]; then
  ./scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target vorlix >/dev/null
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env VORLIX_BENCH_DISPLAY=1 "$0" "$@"
fi

work=$(mktemp -d)
wm=""
program=""
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config

icewm >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break; sleep 0.1; done

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$build/src/shell/vorlix" --overlay="$port" >"$work/out" 2>&1 &
program=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Vorlix - ' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no main window" >&2; exit 1; }
for _ in $(seq 100); do grep -q '^Overlay: ' "$work/out" && break; sleep 0.1; done
address=$(sed -n 's/^Overlay: //p' "$work/out")

python3 tests/e2e/overlay_browser.py latency "$address" "$changes" -- \
  xdotool mousemove --window "$window" 21 232 click 1
