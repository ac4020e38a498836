#!/usr/bin/env bash
# The installed program under Xvfb with icewm as it comes, its own Ctrl+Alt
# keys included. In a mount namespace of its own the extracted package is laid
# over /usr with a scratch layer on top that takes whatever is written there,
# and the program runs as root from /usr/bin/vorlix: it writes nothing into
# /usr and takes the engine from /usr/lib/vorlix; --help lists the quick-add
# keys the settings name; the keys icewm holds are told once, in a box that
# blocks nothing, and a second start shows no box; "使用说明" hands the
# installed guide to the desktop's opener (a logger here); closing the main
# window ends the program with exit code 0.
#   $1  the extracted usr/bin/vorlix   $2  a folder for screenshots
set -euo pipefail

# A sanitizer build reports the libraries' one-off allocations at exit as leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
failure_shot=installed_failure.png
# shellcheck source-path=SCRIPTDIR source=../e2e/session.sh
source "$(dirname "$0")/../e2e/session.sh"
root=$(readlink -f "$(dirname "$binary")/../..")

start_session default-keys
home=$work/home
settings=$home/.config/vorlix/settings.json
mkdir -p "$(dirname "$settings")" "$work/layer" "$work/bin"
# The desktop's opener of files, replaced by one that notes what it was given.
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
printf '{"quickAddDuck10": "F9"}\n' >"$settings"

# The keys in force, from the settings file, without a display.
help=$(HOME=$home XDG_CONFIG_HOME="" DISPLAY="" "$binary" --help)
grep -q "$settings" <<<"$help" || fail "--help does not name the settings file: $help"
grep -Eq '^ +quickAddDuck10 +F9$' <<<"$help" || fail "--help does not list quickAddDuck10 as F9: $help"
grep -Eq '^ +quickAddLollipop10 +Ctrl\+Alt\+1$' <<<"$help" || fail "--help does not list the default keys: $help"

# Starts the installed program as $1: its log in $1.log, the paths written
# into /usr in $1_usr_writes.txt once it has ended.
run_installed() {
  PATH=$work/bin:$PATH HOME=$home XDG_CONFIG_HOME="" XDG_DATA_HOME="" QT_LOGGING_RULES="vorlix.skin.debug=true" \
    unshare --mount --map-root-user sh -c '
      mount -t tmpfs scratch "$2" && mkdir "$2/upper" "$2/work" \
        && mount -t overlay vorlix -o "lowerdir=$1/usr:/usr,upperdir=$2/upper,workdir=$2/work" /usr || exit 97
      cd /usr/bin && /usr/bin/vorlix
      status=$?
      (cd "$2/upper" && find . -mindepth 1) >"$3"
      exit $status' \
    sh "$root" "$work/layer" "$artifacts/$1_usr_writes.txt" 2>"$artifacts/$1.log" &
  program=$!
  wait_for 200 find_window || { cat "$artifacts/$1.log"; fail "no main window within 20 s, $1 start"; }
}
# A box of the program's own: caption "Vorlix".
find_box() { box=$(xdotool search --onlyvisible --name '^Vorlix$' 2>/dev/null | head -n 1); [ -n "$box" ]; }
# Closes the main window and checks that nothing was written into /usr.
close_and_check() {
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  expect_exit_zero "closing its window, $1 start"
  [ -f "$artifacts/$1_usr_writes.txt" ] || fail "no listing of what the $1 start wrote into /usr"
  [ ! -s "$artifacts/$1_usr_writes.txt" ] || fail "the $1 start wrote into /usr: $(cat "$artifacts/$1_usr_writes.txt")"
}

run_installed first
wait_for 50 find_box || { cat "$artifacts/first.log"; fail "no box telling of the keys icewm holds"; }
sleep 0.3
import -window root "$artifacts/installed.png"
xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL && fail "the box about the held keys is modal"
grep -q "已被其他程序占用" "$artifacts/first.log" || fail "the log does not name the held keys"
grep -qx "vorlix.skin: not written, a system folder: /usr/bin/jedata.dll" "$artifacts/first.log" \
  || { cat "$artifacts/first.log"; fail "the installed program did not leave its folder alone"; }
engine=$(sed -n 's/^vorlix.skin: skin engine path: //p' "$artifacts/first.log" | tail -n 1)
[ "$engine" = /usr/lib/vorlix/SkinH_EL.dll ] || fail "engine taken from \"$engine\""
# The box blocks nothing: the main window closes while it is up.
close_and_check first

run_installed second
sleep 2 # the keys are registered and told about after the first frame
grep -q "已被其他程序占用" "$artifacts/second.log" || fail "the second start did not log the held keys"
find_box && { import -window root "$artifacts/installed_second.png"; fail "the second start shows a box again"; }
# The right-click menu's last item.
xdotool mousemove --window "$window" 135 160 click 3
sleep 0.5
xdotool key Up Return
wait_for 100 test -s "$work/opened" || fail "\"使用说明\" opened nothing"
[ "$(cat "$work/opened")" = file:///usr/share/doc/vorlix/guide/index.html ] \
  || fail "\"使用说明\" opened $(cat "$work/opened")"
close_and_check second
echo "PASS: installed program run twice as root under icewm with its keys: nothing written into /usr, engine from /usr/lib/vorlix, the held keys told once without blocking, --help lists the keys, its guide opened, exit code 0"
