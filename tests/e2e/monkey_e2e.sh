#!/usr/bin/env bash
# The GUI monkey (monkey.py) on the real program under Xvfb with icewm: a
# seeded random mix of clicks, drags, wheel turns, keys, typing and pastes on
# every window of the program. Fails on a crash, a sanitizer report, a window
# that stops answering for 2 s or a popup that cannot be closed.
#   $1  the vorlix binary   $2  a folder for screenshots   [$3 events] [$4 seed]
# Replay a failure with the seed it prints: monkey_e2e.sh BINARY DIR EVENTS SEED
set -euo pipefail

events=${3:-1000}
seed=${4:-20261212}
export VORLIX_MONKEY_EVENTS=${VORLIX_MONKEY_EVENTS:-$events} VORLIX_MONKEY_SEED=${VORLIX_MONKEY_SEED:-$seed}
failure_shot=monkey_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"
start_session
wait_for 300 bash -c 'xwininfo -root -tree | grep -q "\"SystemTray\""' || fail "icewm shows no system tray within 30 s"

# Everything the program may write stays in the scratch folder: its own folder
# (engine, INI file), a home with a desktop for snapshots, the configuration
# and data folders. Opening a web address reaches a stand-in that only logs.
cp "$binary" "$work/vorlix"
mkdir -p "$work/home/Desktop" "$work/bin"
for opener in xdg-open gnome-open kde-open5 kde-open x-www-browser sensible-browser; do
  printf '#!/bin/sh\necho "$0 $*" >>"%s/opened.log"\n' "$work" >"$work/bin/$opener"
  chmod +x "$work/bin/$opener"
done
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state" BROWSER=true
export PATH="$work/bin:$PATH"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

# Under the sanitizers everything is about ten times slower: a megabyte paste
# alone keeps such a build busy for up to 3 s on a loaded machine.
answer=2
ldd "$work/vorlix" | grep -q libasan && answer=10

# A crash leaves a core beside the program (where the kernel's pattern allows), kept with the failure.
ulimit -c unlimited 2>/dev/null || true
status=0
python3 "$(dirname "$0")/monkey.py" "$work/vorlix" --events "$VORLIX_MONKEY_EVENTS" --seed "$VORLIX_MONKEY_SEED" \
  --stderr "$work/stderr.log" --answer-seconds "$answer" || status=$?
if [ "$status" -ne 0 ]; then
  import -window root "$artifacts/$failure_shot" 2>/dev/null || true
  cp "$work/stderr.log" "$artifacts/monkey_stderr.log" 2>/dev/null || true
  for core in "$work"/core*; do
    [ -f "$core" ] && cp "$core" "$work/vorlix" "$artifacts/" && echo "core kept: $artifacts/$(basename "$core")"
  done
  tail -n 40 "$work/stderr.log" 2>/dev/null || true
  exit 1
fi
[ -f "$work/opened.log" ] && echo "web addresses opened (stand-in): $(wc -l <"$work/opened.log")"
exit 0
