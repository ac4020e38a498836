#!/usr/bin/env bash
# CPU use of vorlix while nothing happens, three copies side by side in one
# session (each with its own settings), so that the machine's load weighs on
# all alike: one left alone (no banner), one with a PK round running (started
# through the control API, no window or page showing its clock, no banner),
# one with a 32,000-byte message pushed and scrolling. After SETTLE seconds
# each is measured over SPAN seconds: the CPU time of all its threads
# (/proc/PID/task/*/schedstat) and its wake-ups.
# Targets: at most 0.05 % of one core with no banner, 0.25 % with the banner,
# and the round adding at most 0.05 %. Prints figures; asserts nothing.
#   bench/idle.sh [build folder, default build/release]   (SETTLE=30, SPAN=60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
settle=${SETTLE:-30}
span=${SPAN:-60}

# shellcheck source=display.sh
source bench/display.sh
clipboard=""
copies=()
trap 'for p in $clipboard "${copies[@]}"; do kill "$p" 2>/dev/null || true; done; for p in "${copies[@]}"; do wait "$p" 2>/dev/null || true; done; cleanup' EXIT

# start NAME [settings.json]: a copy with its own folders; its pid in copy_pid
start() {
  mkdir -p "$work/$1/config/vorlix" "$work/$1/data"
  [ -n "${2:-}" ] && echo "$2" >"$work/$1/config/vorlix/settings.json"
  XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data "$build/src/shell/vorlix" >/dev/null 2>&1 &
  copy_pid=$!
  copies+=("$copy_pid")
}
# The shown main window of the copy with that pid (by the _NET_WM_PID of each).
window_of() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Vorlix - ' 2>/dev/null); do
    [ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '{ print $3 }')" = "$1" ] && { echo "$w"; return; }
  done
  return 0
}

start alone
alone=$copy_pid

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
token=$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')
mkdir -p "$work/round/config/vorlix"
(umask 077 && echo "$token" >"$work/round/config/vorlix/control-token")
start round "{\"control\": \"on\", \"overlayPort\": \"$port\", \"controlPort\": \"$port\"}"
round=$copy_pid

start banner
banner=$copy_pid

# Side by side on the screen, so that the clicks reach the copy they are meant for.
x=0
for p in "$alone" "$round" "$banner"; do
  wait_for 300 test -n "$(window_of "$p")" || fail "no main window for $p ($(kill -0 "$p" 2>/dev/null && echo running || echo ended); windows: $(xdotool search --onlyvisible --name "^Vorlix - " 2>/dev/null | tr "\n" " "))"
  xdotool windowmove --sync "$(window_of "$p")" "$x" 100
  x=$((x + 400))
done
wait_for 100 curl -sf -H "Authorization: Bearer $token" "http://127.0.0.1:$port/api/v1/state" -o /dev/null \
  || fail "no control API at $port"
curl -sf -X POST -H "Authorization: Bearer $token" -d '{"seconds": 5999}' \
  "http://127.0.0.1:$port/api/v1/round/start" -o /dev/null || fail "the round did not start"

# 32,000 bytes: 16,000 Chinese characters, pasted into 编辑框11 and pushed with 按钮16.
python3 -c "print('恭喜发财' * 4000, end='')" | xclip -selection clipboard -i -loops 0 &
clipboard=$!
window=$(window_of "$banner")
xdotool windowactivate --sync "$window" mousemove --window "$window" 100 333 click 1 \
  key --clearmodifiers ctrl+v sleep 0.5 mousemove --window "$window" 238 333 click 1

sample() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1; n += $3 } END { printf "%d %d", t, n }'; }
sleep "$settle"
declare -A before
for p in "$alone" "$round" "$banner"; do before[$p]=$(sample "$p"); done
start_ns=$(date +%s%N)
sleep "$span"
stop_ns=$(date +%s%N)

report() { # name pid
  local c0 n0 c1 n1
  read -r c0 n0 <<<"${before[$2]}"
  read -r c1 n1 <<<"$(sample "$2")"
  kill -0 "$2" 2>/dev/null || fail "$1: the program ended"
  awk -v c=$((c1 - c0)) -v n=$((n1 - n0)) -v t=$((stop_ns - start_ns)) -v name="$1" \
    'BEGIN { printf "%-34s %.4f %% of one core, %.1f wake-ups a second\n", name ":", 100 * c / t, n / (t / 1e9) }'
}
echo "measured ${span} s after ${settle} s, three copies side by side"
report "no banner" "$alone"
report "PK round running, no banner" "$round"
report "32,000-byte banner scrolling" "$banner"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
