#!/usr/bin/env bash
# A PK round on the real window under Xvfb with icewm: "PK 计时…" from the
# window's right-click menu opens the PK window beside it; a 10-second round
# typed there and started with the keyboard ends on its own, the banner
# announces the winner (read through the overlay's state), rounds.csv holds
# its line, and "PK 记录…" opens the record window. Screenshots of the PK
# window running, at its end, and of the record window go to the artifacts.
#   $1  the vorlix binary   $2  a folder for screenshots
set -euo pipefail

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
failure_shot=pk_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"
start_session

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cp "$binary" "$work/vorlix"
(cd "$work" && exec ./vorlix --overlay="$port") >"$work/out" 2>&1 &
program=$!
wait_for 200 find_window || fail "no main window within 20 s"
wait_for 100 grep -q "^Overlay: http://127.0.0.1:" "$work/out" || fail "no overlay address printed: $(cat "$work/out")"
state() { curl -sS "http://127.0.0.1:$port/state.json"; }
record=$XDG_DATA_HOME/vorlix/rounds.csv

xdotool windowactivate --sync "$window"
sleep 0.3
xdotool key --clearmodifiers ctrl+alt+1 # 棒棒糖队 10
wait_for 30 bash -c "curl -sS http://127.0.0.1:$port/state.json | grep -q '\"total\":\"10\"'" || fail "the quick add did not count: $(state)"

# The right-click menu (on the banner strip): the PK round's two items come
# just before the guide's, which is last.
open_menu_item() { # $1: how many items up from the bottom
  xdotool mousemove --window "$window" 150 18 click 3
  sleep 0.5
  for _ in $(seq "$1"); do xdotool key Up; sleep 0.1; done
  xdotool key Return
}
find_pk() { pk=$(xdotool search --onlyvisible --name '^PK$' 2>/dev/null | head -n 1); [ -n "$pk" ]; }
open_menu_item 3
wait_for 50 find_pk || fail "no PK window after \"PK 计时…\""

# The length is the first control: typed, then Tab to "开始" and Space.
xdotool windowactivate --sync "$pk"
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 "0:10"
xdotool key Tab space
sleep 3
import -window "$pk" "$artifacts/pk_running.png"
grep -q . "$XDG_DATA_HOME/vorlix/pkround.state" || fail "no crash-safe copy of the round under way"

announced() { state | grep -q '"banner":"本轮PK结束：棒棒糖队 胜！10 比 0"'; }
wait_for 150 announced || fail "no result on the banner within 15 s: $(state)"
sleep 0.5
import -window "$pk" "$artifacts/pk_ended.png"
[ ! -e "$XDG_DATA_HOME/vorlix/pkround.state" ] || fail "the crash-safe copy outlived the round"
[ "$(wc -l <"$record")" -eq 2 ] || fail "rounds.csv: $(cat "$record")"
grep -q ',0:10,棒棒糖队,小黄鸭队,10,0,棒棒糖队' "$record" || fail "the round's line: $(cat "$record")"

xdotool windowactivate --sync "$window"
sleep 0.3
open_menu_item 2
find_record() { records=$(xdotool search --onlyvisible --name '^PK 记录$' 2>/dev/null | head -n 1); [ -n "$records" ]; }
wait_for 50 find_record || fail "no record window after \"PK 记录…\""
sleep 0.5
import -window "$records" "$artifacts/pk_record.png"

close_main_window
expect_exit_zero "closing the main window"
echo "PASS: a 10-second round from the menu ended with the result on the banner and its line in the record"
