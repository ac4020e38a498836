#!/usr/bin/env bash
# The overlay in a real browser: the program started with --overlay=PORT
# serves its page; headless Chromium loads both layouts; clicks on the real
# window's quick-add buttons show on the page within a second, with the PK
# bar split as the totals say, a "+N" that rises and goes and the lead mark
# on the leader; the program's keys hide, show and swap the page, and start
# and end a PK round whose clock counts and whose winner shows. Screenshots
# of both layouts over a dark and a light background at 0:0, at a lead, at a
# lead change and at a result go to the artifacts folder (and to VORLIX_OVERLAY_SHOTS, if
# set). Junk thrown at the server afterwards gets refusals while the program
# keeps serving.
#   $1  the vorlix binary   $2  a folder for screenshots
set -euo pipefail

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
failure_shot=overlay_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"

start_session
# The program's settings go to a scratch home, not the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$binary" --overlay="$port" >"$work/out" 2>&1 &
program=$!
wait_for 200 find_window || fail "no main window within 20 s"
wait_for 100 grep -q "^Overlay: http://127.0.0.1:" "$work/out" || fail "no overlay address printed: $(cat "$work/out")"
address=$(sed -n 's/^Overlay: //p' "$work/out")
[ "$address" = "http://127.0.0.1:$port/" ] || fail "overlay at $address, asked for port $port"

state=$(curl -sS "${address}state.json")
[[ "$state" == *'"name":"棒棒糖队","shown":"0","total":""'* ]] || fail "state before any click: $state"

# A banner message for the screenshots: typed into 编辑框11, pushed with 小喇叭.
xdotool mousemove --window "$window" 100 333 click 1
xdotool type --delay 30 "Welcome 欢迎来到直播间"
xdotool mousemove --window "$window" 238 333 click 1
wait_for 50 bash -c "curl -sS '${address}state.json' | grep -q '\"banner\":\"Welcome'" || fail "banner push not in the state: $(curl -sS "${address}state.json")"

shots=${VORLIX_OVERLAY_SHOTS:-$artifacts}
python3 "$(dirname "$0")/overlay_browser.py" host "$address" "$shots" "$window" || fail "browser check"

state=$(curl -sS "${address}state.json")
[[ "$state" == *'"name":"棒棒糖队","shown":"119","total":"119"'* ]] || fail "state after the clicks: $state"

# Hostile and broken requests get their refusals; the program keeps serving.
status() { curl -s -o /dev/null -w '%{http_code}' "$@"; }
[ "$(status -X POST "${address}state.json")" = 405 ] || fail "POST not refused with 405"
[ "$(status -H 'Host: evil.example' "${address}state.json")" = 403 ] || fail "foreign Host not refused with 403"
python3 - "$port" <<'PY' || fail "junk requests"
import os, random, socket, sys
port = int(sys.argv[1])
random.seed(1)
for i in range(200):
    junk = bytes(random.randrange(256) for _ in range(random.randrange(1, 300)))
    if i % 2:
        junk = b"GET / HTTP/1.1\r\n" + junk + b"\r\n\r\n"
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(junk)
        answer = s.recv(100)
        if not answer.startswith(b"HTTP/1.1 4"):
            sys.exit(f"junk {junk!r} got {answer!r}")
PY
[ "$(status "${address}state.json")" = 200 ] || fail "no answer after the junk"
kill -0 "$program" || fail "the program ended"

close_main_window
expect_exit_zero "closing its window"
echo "PASS: page live in Chromium, junk refused, exit code 0"
