#!/usr/bin/env bash
# Quick-add keys, undo and the crash-safe tally of the real program under Xvfb
# with icewm: with Ctrl+Alt+3 held by another program, one box names that key
# and the other keys add while the window is hidden in the tray; "撤销" in the
# window's right-click menu takes back the last add; after a kill -9 the next
# start asks once and "恢复" brings the tally back as it was shown; a clean
# end asks nothing at the next start; a damaged file gets its one-line notice
# and is replaced.
#   $1  the vorlix binary   $2  a folder for screenshots
#   VORLIX_HOLDKEY  the helper that holds a key as another program would
set -euo pipefail

failure_shot=undo_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"
start_session
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; cleanup' EXIT
wait_for 100 bash -c 'xwininfo -root -tree | grep -q "\"SystemTray\""' || fail "icewm shows no system tray"

cp "$binary" "$work/vorlix"
state=$XDG_DATA_HOME/vorlix/tally.state
start_program() {
  (cd "$work" && exec ./vorlix) 2>>"$work/stderr" &
  program=$!
  wait_for 200 find_window || fail "no main window within 20 s"
}
close_program() {
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  expect_exit_zero "closing the window ($1)"
}
# A box of the program's own: caption "Vorlix".
find_box() { box=$(xdotool search --onlyvisible --name '^Vorlix$' 2>/dev/null | head -n 1); [ -n "$box" ]; }
no_box() { ! find_box; }
press_in_box() {
  xdotool windowactivate --sync "$box"
  sleep 0.3 # the box takes the keyboard focus after it is active
  xdotool key "$1"
  wait_for 50 no_box || fail "the box stayed after $1"
}
# The text of state file line $1 (lines 7 and 8: the two totals, as length:bytes).
line() { sed -n "${1}p" "$state" 2>/dev/null; }
totals_are() { [ "$(line 7)" = "$1" ] && [ "$(line 8)" = "$2" ]; }
tally_picture() { # the totals, gap, team names and member lists as shown
  import -window "$window" "$work/window.png" && convert "$work/window.png" -crop 269x175+0+32 +repage "$1"
}

# Another program holds Ctrl+Alt+3.
"${VORLIX_HOLDKEY:?}" 3 >"$work/holder.out" &
holder=$!
wait_for 50 grep -q held "$work/holder.out" || fail "the helper could not hold Ctrl+Alt+3: $(cat "$work/holder.out")"

start_program
wait_for 50 find_box || fail "no box reporting the held key"
sleep 0.3
import -window root "$artifacts/undo_held_key_box.png"
grep -q "Ctrl+Alt+3" "$work/stderr" || fail "the report does not name Ctrl+Alt+3: $(cat "$work/stderr")"
[ "$(grep -o 'Ctrl+Alt[+A-Za-z0-9]*' "$work/stderr" | sort -u)" = "Ctrl+Alt+3" ] \
  || fail "the report names other keys: $(cat "$work/stderr")"
press_in_box Return

# Hidden in the tray, the window still takes its keys; the held one is not ours.
xdotool windowminimize --sync "$window" || true
sleep 0.3
xdotool key --delay 50 ctrl+alt+1 ctrl+alt+1 ctrl+alt+3 ctrl+alt+shift+2 ctrl+alt+shift+6
wait_for 30 totals_are "2:20" "4:1347" || fail "state file totals after the keys: $(line 7) / $(line 8)"

# The tray menu: its three items, then the overlay switch, the control item and
# undo after separators.
icon=$(xwininfo -root -tree | awk '/"YXTrayEmbedder"/ {inside=1; next} inside && /"vorlix"/ {print $1; exit}')
[ -n "$icon" ] || fail "no tray icon"
read -r icon_x icon_y icon_w icon_h < <(xwininfo -id "$icon" | awk '
  /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
  END {print x, y, w, h}')
xdotool mousemove --sync $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 3
menu_open() { xdotool search --onlyvisible --name '^托盘菜单$' >/dev/null 2>&1; }
wait_for 50 menu_open || fail "no tray menu"
sleep 0.3
import -window root "$artifacts/undo_tray_menu.png"
xdotool key Escape
xdotool mousemove --sync $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 1
wait_for 50 find_window || fail "the window did not come back from the tray"
sleep 0.5

# The window's right-click menu (on the banner strip): the overlay switch,
# "允许其他程序控制…", the overlay's hide and swap items (disabled while it is
# off, so the keys pass over them) and its settings, then "撤销" and "重做"
# after a separator. "撤销" takes
# back the last add.
xdotool mousemove --window "$window" 150 18 click 3
sleep 0.5
import -window root "$artifacts/undo_context_menu.png"
xdotool key Down Down Down Down Return
wait_for 30 totals_are "2:20" "2:33" || fail "after 撤销 the totals are $(line 7) / $(line 8)"
sleep 1.2 # a gap refresh, saved too
tally_picture "$work/before.png"
cp "$work/before.png" "$artifacts/undo_tally_before_kill.png"

# An unclean end, then the question at the next start (with every key free again).
kill "$holder"
holder=""
kill -9 "$program"
wait "$program" 2>/dev/null || true
program=""
start_program
wait_for 50 find_box || fail "no restore question after kill -9"
sleep 0.3
import -window root "$artifacts/undo_restore_box.png"
press_in_box Return # "恢复" is the default button
sleep 0.5
tally_picture "$work/after.png"
cp "$work/after.png" "$artifacts/undo_tally_restored.png"
# A text cursor may blink in one box; a lost total or name differs by hundreds of pixels.
differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "${differing%% *}" -le 60 ] 2>/dev/null || fail "the restored tally looks different: $differing pixels"
close_program "after the restore"
[ "$(line 3)" = "closed 1" ] || fail "a clean end left the file as \"$(line 3)\""

# A clean end: the next start asks nothing.
start_program
sleep 1.5
no_box || fail "a start after a clean end asked something"
close_program "after a clean start"

# A damaged file: a one-line notice, then the file is ours again.
printf 'VORLIX TALLY\nversion 1\nclosed 0\nfields 7\n4:13' >"$state"
start_program
wait_for 50 find_box || fail "no notice about the damaged file"
press_in_box Return
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+alt+shift+1
close_program "after the damaged file"
[ "$(line 1)" = "VORLIX TALLY" ] && [ "$(line 8)" = "2:10" ] && [ "$(line 3)" = "closed 1" ] \
  || fail "the damaged file was not replaced: $(head -c 200 "$state")"

echo "PASS: held key reported once, other keys global, 撤销 from the right-click menu, restore after kill -9, no question after a clean end, damaged file replaced"
