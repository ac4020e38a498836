#!/usr/bin/env bash
# The real program ends normally on the signals of a logout (SIGTERM), a
# Ctrl+C (SIGINT) and a closed terminal (SIGHUP): exit code 0, as after
# "关闭程序", where the default action would have killed it with 143, 130 or
# 129, and its crash-safe tally marked closed. One more run shows that a
# hangup the starter ignores (nohup) is ignored.
#   $1  the vorlix binary   $2  a folder for screenshots
set -euo pipefail

failure_shot=signals_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"
start_session

cp "$binary" "$work/vorlix"
mkdir -p "$work/home"
state=$work/home/.local/share/vorlix/tally.state
# The third line of the crash-safe tally: "closed 0" while the program runs.
marked() { [ "$(sed -n 3p "$state" 2>/dev/null)" = "$1" ]; }

# Starts the program with the end signals set as the arguments say for env (a
# background job of a script would start with SIGINT ignored) and waits for
# its window and its crash-safe tally.
start_with_signals() {
  (cd "$work" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    exec env "$@" ./vorlix) &
  program=$!
  wait_for 200 find_window || fail "no window \"Vorlix - 至尊版\" within 20 s"
  wait_for 50 marked "closed 0" || fail "the running program's tally file reads \"$(sed -n 3p "$state" 2>/dev/null)\""
}

for signal in TERM INT HUP; do
  start_with_signals --default-signal=TERM,INT,HUP
  kill -s "$signal" "$program"
  expect_exit_zero "SIG$signal"
  marked "closed 1" || fail "SIG$signal left the tally file as \"$(sed -n 3p "$state")\""
done

start_with_signals --default-signal=TERM,INT --ignore-signal=HUP
kill -s HUP "$program"
sleep 1
kill -0 "$program" 2>/dev/null || fail "an ignored SIGHUP ended the program"
kill -s TERM "$program"
expect_exit_zero "SIGTERM after an ignored SIGHUP"

echo "PASS: SIGTERM, SIGINT and SIGHUP end the program with exit code 0 and the tally marked closed; an ignored SIGHUP stays ignored"
