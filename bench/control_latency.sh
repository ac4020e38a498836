#!/usr/bin/env bash
# Latency of an add through the control API: the real program under Xvfb with
# control on; each request timed from connecting to the whole answer. Prints
# the median and the worst of 1,000 sequential adds and of 1,000 adds from 10
# clients at once (bursts of 10 simultaneous requests), both paced under the
# rate limit of 50 a second; then a flood of 500 unpaced requests, counting
# what passed and what was refused with 429; last, 100 requests a second for
# a minute (half of them over the limit) while a banner scrolls, watching the
# banner strip's redraws through the X Damage extension (bench/tickwatch.c)
# for ticks the window missed. Asserts nothing.
#   bench/control_latency.sh [build folder, default build/release] (ADDS=n, default 1000; LOAD_SECONDS, default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
export ADDS=${ADDS:-1000}
load_seconds=${LOAD_SECONDS:-60}

# shellcheck source=display.sh
source bench/display.sh

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$XDG_CONFIG_HOME/vorlix"
token=$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')
(umask 077 && echo "$token" >"$XDG_CONFIG_HOME/vorlix/control-token")
echo "{\"control\": \"on\", \"overlayPort\": \"$port\", \"controlPort\": \"$port\"}" >"$XDG_CONFIG_HOME/vorlix/settings.json"
"$build/src/shell/vorlix" >"$work/out" 2>&1 &
program=$!
wait_for 200 find_window || fail "no main window"
wait_for 100 curl -sf -H "Authorization: Bearer $token" "http://127.0.0.1:$port/api/v1/state" -o /dev/null \
  || fail "no control API at $port"

gcc -O2 bench/tickwatch.c -o "$work/tickwatch" -lXdamage -lX11 || fail "tickwatch does not build"

python3 - "$port" "$token" <<'PY'
import os, socket, statistics, sys, threading, time

port, token = int(sys.argv[1]), sys.argv[2]
adds = int(os.environ["ADDS"])
body = b'{"amount":1}'
request = (b"POST /api/v1/teams/1/add HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nAuthorization: Bearer %s\r\n"
           b"Content-Length: %d\r\nConnection: close\r\n\r\n%s") % (port, token.encode(), len(body), body)

def add():
    start = time.perf_counter()
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(request)
        answer = b""
        while chunk := s.recv(65536):
            answer += chunk
    return (time.perf_counter() - start) * 1000, int(answer[9:12])

def report(name, results):
    times = [t for t, status in results if status == 200]
    refused = len(results) - len(times)
    slowest = sorted(times)[-10:]
    print(f"{name}: {len(times)} adds, median {statistics.median(times):.2f} ms, "
          f"worst {max(times):.2f} ms, refused {refused}; the ten slowest "
          + " ".join(f"{t:.1f}" for t in slowest))

# Sequential, each at least 1/45 s after the one before: under the limit of
# 50 in any second, with no catching up after a slow answer.
results = []
for _ in range(adds):
    started = time.perf_counter()
    results.append(add())
    time.sleep(max(0, started + 1 / 45 - time.perf_counter()))
report(f"{adds} sequential", results)
time.sleep(1.1)

# Ten clients at once: bursts of 10 simultaneous adds, four bursts a second.
clients = 10
results, lock = [], threading.Lock()
barrier = threading.Barrier(clients)
def client():
    for _ in range(adds // clients):
        barrier.wait()
        outcome = add()
        with lock:
            results.append(outcome)
        barrier.wait()
        time.sleep(0.25)
threads = [threading.Thread(target=client) for _ in range(clients)]
for t in threads: t.start()
for t in threads: t.join()
report(f"{len(results)} from {clients} clients at once", results)
time.sleep(1.1)

# A flood: what the limit lets through, and how fast it refuses the rest.
start = time.perf_counter()
flood = [add() for _ in range(500)]
seconds = time.perf_counter() - start
passed = sum(1 for _, status in flood if status == 200)
limited = [t for t, status in flood if status == 429]
print(f"flood of 500 in {seconds:.2f} s: {passed} passed, {len(limited)} refused with 429 "
      f"(median {statistics.median(limited):.2f} ms, worst {max(limited):.2f} ms)")
PY
kill -0 "$program" || fail "the program ended"

# A banner long enough to scroll through the whole minute: 1,200 Chinese characters.
banner=$(python3 -c "import json; print(json.dumps({'text': '恭喜发财' * 300}, ensure_ascii=False))")
sleep 1.1  # past the flood's second of the rate limit
curl -sf -X POST -H "Authorization: Bearer $token" --data-binary "$banner" \
  "http://127.0.0.1:$port/api/v1/banner" -o /dev/null || fail "the banner was refused"
sleep 2
# The banner strip, inside the main window (its group box at 3,-3, 265 x 35).
echo "banner at rest, 10 s:        $("$work/tickwatch" "$window" 6 8 255 20 10)"
"$work/tickwatch" "$window" 6 8 255 20 "$load_seconds" >"$work/ticks" &
watcher=$!
python3 - "$port" "$token" "$load_seconds" <<'PY'
import socket, statistics, sys, time

port, token, seconds = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
body = b'{"amount":1}'
request = (b"POST /api/v1/teams/2/add HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nAuthorization: Bearer %s\r\n"
           b"Content-Length: %d\r\nConnection: close\r\n\r\n%s") % (port, token.encode(), len(body), body)
times, statuses = [], {}
start = time.perf_counter()
n = 0
while time.perf_counter() - start < seconds:
    due = start + n / 100
    time.sleep(max(0, due - time.perf_counter()))
    t0 = time.perf_counter()
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(request)
        answer = b""
        while chunk := s.recv(65536):
            answer += chunk
    times.append((time.perf_counter() - t0) * 1000)
    status = int(answer[9:12])
    statuses[status] = statuses.get(status, 0) + 1
    n += 1
elapsed = time.perf_counter() - start
print(f"100 a second for {seconds:.0f} s: {n} requests ({n / elapsed:.1f} a second), "
      + ", ".join(f"{count} answered {status}" for status, count in sorted(statuses.items()))
      + f"; median {statistics.median(times):.2f} ms, worst {max(times):.2f} ms")
PY
wait "$watcher"
echo "banner under that load:      $(cat "$work/ticks")"
kill -0 "$program" || fail "the program ended"
