#!/usr/bin/env bash
# Copies of the real program with one home, under Xvfb with icewm: two copies
# started at once leave one running with one main window, the other ending
# with code 0; a copy started while the window is minimised into the tray
# brings it back and ends; after a kill -9 the next start runs as the first.
#   $1  the vorlix binary   $2  a folder for screenshots
set -euo pipefail

failure_shot=onecopy_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"
start_session
wait_for 300 bash -c 'xwininfo -root -tree | grep -q "\"SystemTray\""' || fail "icewm shows no system tray within 30 s"
cp "$binary" "$work/vorlix"

running() { kill -0 "$1" 2>/dev/null; }
main_windows() { xdotool search --onlyvisible --name '^Vorlix - ' 2>/dev/null | wc -l; }
# Waits up to 20 s for process $1 to end and fails unless its code is 0.
ends_with_zero() {
  wait_for 200 bash -c "! kill -0 $1 2>/dev/null" || fail "$2 still running after 20 s"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "$2 ended with code $status"
}

(cd "$work" && exec ./vorlix) 2>>"$work/stderr" &
one=$!
(cd "$work" && exec ./vorlix) 2>>"$work/stderr" &
two=$!
wait_for 200 bash -c "! kill -0 $one 2>/dev/null || ! kill -0 $two 2>/dev/null" || fail "both copies still run after 20 s"
if running "$one"; then program=$one; ended=$two; else program=$two; ended=$one; fi
ends_with_zero "$ended" "the copy that found another running"
wait_for 200 find_window || fail "no main window within 20 s"
sleep 1
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows for two copies started at once"
running "$program" || fail "the running copy ended"

xdotool windowminimize --sync "$window" || fail "the window could not be minimised"
wait_for 50 bash -c '! xdotool search --onlyvisible --name "^Vorlix - " >/dev/null 2>&1' \
  || fail "the minimised window stayed shown"
(cd "$work" && exec ./vorlix) 2>>"$work/stderr" &
third=$!
ends_with_zero "$third" "a copy started while the window was in the tray"
wait_for 100 find_window || fail "the running copy's window did not come forward"
import -window root "$artifacts/onecopy_forward.png"

kill -9 "$program"
wait "$program" 2>/dev/null || true
wait_for 50 bash -c '! xdotool search --onlyvisible --name "^Vorlix - " >/dev/null 2>&1' \
  || fail "the killed copy's window stayed"
(cd "$work" && exec ./vorlix) 2>>"$work/stderr" &
program=$!
# Its window is a new one: the killed copy's id may come back or not.
wait_for 200 find_window || fail "no main window after the killed copy's start"
running "$program" || fail "the start after a killed copy ended at once"
close_main_window
expect_exit_zero "closing the window after the killed copy's start"
echo "PASS: one copy runs; a second ends with code 0 and brings the window forward; a killed copy's lock is no obstacle"
