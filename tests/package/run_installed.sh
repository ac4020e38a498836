#!/usr/bin/env bash
# The installed program under Xvfb with a window manager. The extracted package
# is laid read-only over /usr in a mount namespace of its own, so the program
# runs as /usr/bin/vorlix and finds the files where the package puts them,
# without touching the machine: "jedata.dll" cannot be written beside it, the
# engine is taken from /usr/lib/vorlix, the main window appears, "使用说明"
# hands the installed guide to the desktop's opener (a logger here), and
# closing the window ends the program with exit code 0.
#   $1  the extracted usr/bin/vorlix   $2  a folder for screenshots
set -euo pipefail

# A sanitizer build reports the libraries' one-off allocations at exit as leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
failure_shot=installed_failure.png
# shellcheck source-path=SCRIPTDIR source=../e2e/session.sh
source "$(dirname "$0")/../e2e/session.sh"
root=$(readlink -f "$(dirname "$binary")/../..")

start_session
mkdir -p "$work/home" "$work/bin"
# The desktop's opener of files, replaced by one that notes what it was given.
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
# Root, or a user mapped to root in a user namespace, may mount there.
# Started from the read-only /usr/bin; the skin log tells where the engine went.
PATH=$work/bin:$PATH HOME=$work/home XDG_CONFIG_HOME="" XDG_DATA_HOME="" QT_LOGGING_RULES="vorlix.skin.debug=true" \
  unshare --mount --map-root-user sh -c \
  'mount -t overlay vorlix -o "ro,lowerdir=$1/usr:/usr" /usr && cd /usr/bin && exec /usr/bin/vorlix' \
  sh "$root" 2>"$artifacts/installed.log" &
program=$!
wait_for 200 find_window || { cat "$artifacts/installed.log"; fail "no main window within 20 s"; }
sleep 0.3 # let the first frame paint
import -window root "$artifacts/installed.png"

grep -qx "vorlix.skin: not written: /usr/bin/jedata.dll" "$artifacts/installed.log" \
  || { cat "$artifacts/installed.log"; fail "the write of jedata.dll beside the installed program did not fail"; }
engine=$(sed -n 's/^vorlix.skin: skin engine path: //p' "$artifacts/installed.log" | tail -n 1)
[ "$engine" = /usr/lib/vorlix/SkinH_EL.dll ] || fail "engine taken from \"$engine\""

# The right-click menu's last item.
xdotool mousemove --window "$window" 135 160 click 3
sleep 0.5
xdotool key Up Return
wait_for 100 test -s "$work/opened" || fail "\"使用说明\" opened nothing"
[ "$(cat "$work/opened")" = file:///usr/share/doc/vorlix/guide/index.html ] \
  || fail "\"使用说明\" opened $(cat "$work/opened")"

xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
expect_exit_zero "closing its window"
echo "PASS: installed program shown in a read-only /usr, engine from /usr/lib/vorlix, its guide opened, exit code 0"
