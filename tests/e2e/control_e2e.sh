#!/usr/bin/env bash
# Control by other programs, on the real binary: "vorlix --send" with no
# program running and with control off gives its exit status and message;
# with the program running (overlay page and control left on in its settings)
# "--send add 1 10" changes the real window's total and the overlay page in
# Chromium; a page from another origin in Chromium, holding the right token,
# changes nothing with fetch, a beacon or a form post; closing the window
# ends the program with exit code 0.
#   $1  the vorlix binary   $2  a folder for screenshots
set -euo pipefail

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
failure_shot=control_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"

start_session
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
config=$XDG_CONFIG_HOME/vorlix
mkdir -p "$config"
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
port=$(free_port)
send() { "$binary" --send "$@"; }
# Runs --send with the given words; sets sent (its output) and code (its exit status).
try_send() { code=0; sent=$(send "$@" 2>&1) || code=$?; }

try_send add 1 10
[ "$code" = 4 ] && [[ "$sent" == *"control by other programs is off"* ]] || fail "--send with control never on: $code $sent"

# The host left the overlay page and control on, at this port.
token=$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')
(umask 077 && echo "$token" >"$config/control-token")
cat >"$config/settings.json" <<JSON
{"overlay": "on", "overlayPort": "$port", "control": "on", "controlPort": "$port"}
JSON
try_send state
[ "$code" = 3 ] && [[ "$sent" == *"Vorlix is not running"* ]] || fail "--send with no program: $code $sent"
try_send add 3 10
[ "$code" = 2 ] && [[ "$sent" == *usage* ]] || fail "--send with team 3: $code $sent"

"$binary" >"$work/out" 2>&1 &
program=$!
wait_for 200 find_window || fail "no main window within 20 s"
wait_for 100 curl -sf "http://127.0.0.1:$port/state.json" -o /dev/null || fail "no overlay at port $port: $(cat "$work/out")"
state=$(send state) || fail "--send state: $state"
[[ "$state" == *'"total":""'* ]] || fail "state at the start: $state"

# A page from another origin with the token tries everything a page can.
attacker=$(free_port)
mkdir -p "$work/site"
cat >"$work/site/index.html" <<HTML
<!doctype html><meta charset="utf-8"><body>
<iframe name="sink"></iframe>
<form id="form" method="POST" target="sink" enctype="text/plain"
      action="http://127.0.0.1:$port/api/v1/teams/1/add"><input name='{"amount":5,"x":"' value='"}'></form>
<script>
const api = "http://127.0.0.1:$port/api/v1/";
window.results = {};
async function attempt(name, run) {
  try { const r = await run(); window.results[name] = "read " + r.status + " " + await r.text(); }
  catch (e) { window.results[name] = "failed: " + e; }
}
(async () => {
  await attempt("fetch with the token", () => fetch(api + "teams/1/add", {method: "POST",
    headers: {"Authorization": "Bearer $token", "Content-Type": "application/json"}, body: '{"amount":5}'}));
  await attempt("no-cors fetch", () => fetch(api + "teams/1/add", {method: "POST", mode: "no-cors",
    headers: {"Content-Type": "text/plain"}, body: '{"amount":5}'}).then(r => { window.results.opaque = r.type; throw "opaque"; }));
  await attempt("reset by no-cors fetch", () => fetch(api + "reset", {method: "POST", mode: "no-cors",
    body: '{"confirm":true}'}).then(() => { throw "opaque"; }));
  window.results.beacon = navigator.sendBeacon(api + "undo", "{}") ? "queued" : "refused";
  document.getElementById("form").submit();
  await new Promise(done => setTimeout(done, 1500));
  window.done = true;
})();
</script>
HTML
(cd "$work/site" && exec python3 -m http.server --bind 127.0.0.1 "$attacker" >/dev/null 2>&1) &
site=$!
wait_for 50 curl -sf "http://127.0.0.1:$attacker/" -o /dev/null || fail "the attacking site did not start"
python3 "$(dirname "$0")/control_browser.py" "http://127.0.0.1:$attacker/" || fail "the attacking page"
kill "$site"
state=$(send state)
[[ "$state" == *'"total":""'* ]] || fail "a page from another origin changed the tally: $state"

# The overlay page in Chromium sees --send's add, as the window does.
# Its own folder, so the overlay run's pictures of the page stay.
shots=${VORLIX_CONTROL_SHOTS:-$artifacts/control_page}
python3 "$(dirname "$0")/overlay_browser.py" e2e "http://127.0.0.1:$port/" "$shots" -- "$binary" --send add 1 10 \
  || fail "the overlay page did not show --send's add"
state=$(send state)
[[ "$state" == *'"name":"棒棒糖队","team":1,"total":"10"'* ]] || fail "the window's total after --send add: $state"
shot control_after_add

try_send banner "感谢老板的火箭"
[ "$code" = 0 ] && [[ "$sent" == *'"banner":"感谢老板的火箭"'* ]] || fail "--send banner: $code $sent"
try_send undo
[ "$code" = 0 ] && [[ "$sent" == *'"total":""'* ]] || fail "--send undo: $code $sent"
try_send undo
[ "$code" = 1 ] && [[ "$sent" == *"refused (409)"* ]] || fail "--send undo with nothing to undo: $code $sent"
kill -0 "$program" || fail "the program ended"

close_main_window
expect_exit_zero "closing its window"
try_send state
[ "$code" = 3 ] || fail "--send after the program ended: $code $sent"
echo "PASS: --send drives the window and the page; a foreign page changes nothing; exit code 0"
