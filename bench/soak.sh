#!/usr/bin/env bash
# CPU use and memory growth of vorlix with the banner scrolling, under Xvfb
# with a window manager. The message is pasted into the loudspeaker input and
# pushed with a click on "小喇叭"; with CLICK_EVERY=n that is repeated every n
# seconds, so the banner keeps scrolling and every push is exercised. After the
# warm-up minute it counts the program's CPU time (all threads, from
# /proc/PID/task/*/schedstat) and its resident set until the end. Prints
# figures; asserts nothing.
#   bench/soak.sh [build folder, default build/release]
#   SOAK_SECONDS  measured time after the warm-up, default 1800
#   WARMUP        seconds before measuring, default 60
#   CHARS         message length in Chinese characters, default 8
#   CLICK_EVERY   seconds between pushes, default 1; 0 pushes once
#   SHOT          a PNG file for a screenshot taken after the warm-up
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${SOAK_SECONDS:-1800}
warmup=${WARMUP:-60}
chars=${CHARS:-8}
every=${CLICK_EVERY:-1}

# shellcheck source=display.sh
source bench/display.sh
clipboard=""
trap '[ -n "$clipboard" ] && kill "$clipboard" 2>/dev/null; cleanup' EXIT

"$build/src/shell/vorlix" >/dev/null 2>&1 &
program=$!
wait_for 300 find_window || fail "no main window"

# The message on the clipboard, for the input to paste: 恭喜发财 repeated.
message=$(python3 -c "import sys; print(('恭喜发财' * ($chars // 4 + 1))[:$chars], end='')")
printf '%s' "$message" | xclip -selection clipboard -i -loops 0 &
clipboard=$!

# Input 编辑框11 and button 按钮16, in the window's client coordinates.
push() {
  xdotool mousemove --window "$window" 100 333 click 1 key --clearmodifiers ctrl+v \
    mousemove --window "$window" 238 333 click 1
}

cpu_ns() { cat /proc/"$program"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
rss_kb() { awk '/^VmRSS/ { print $2 }' /proc/"$program"/status; }

push
if [ "$every" -gt 0 ]; then
  for _ in $(seq $(( warmup / every ))); do sleep "$every"; push; done
else
  sleep "$warmup"
fi

[ -n "${SHOT:-}" ] && import -window root "$SHOT"
cpu0=$(cpu_ns)
rss0=$(rss_kb)
start=$(date +%s%N)
next_report=$(( $(date +%s) + 300 ))
end=$(( $(date +%s) + seconds ))
while [ "$(date +%s)" -lt "$end" ]; do
  if [ "$every" -gt 0 ]; then sleep "$every"; push; else sleep 1; fi
  if [ "$(date +%s)" -ge "$next_report" ]; then
    echo "  after $(( ($(date +%s%N) - start) / 1000000000 )) s: RSS $(rss_kb) KB"
    next_report=$(( next_report + 300 ))
  fi
done
cpu1=$(cpu_ns)
rss1=$(rss_kb)
stop=$(date +%s%N)

echo "message:              $chars characters; push every ${every} s (0: once)"
echo "measured:             $(( (stop - start) / 1000000000 )) s after a ${warmup} s warm-up"
awk -v c=$(( cpu1 - cpu0 )) -v t=$(( stop - start )) 'BEGIN { printf "CPU:                  %.3f %% of one core\n", 100 * c / t }'
echo "RSS:                  $rss0 KB -> $rss1 KB (growth $(( rss1 - rss0 )) KB)"
echo "load average:         $(cut -d' ' -f1-3 /proc/loadavg)"
