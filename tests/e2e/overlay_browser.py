#!/usr/bin/env python3
"""Headless Chromium on the overlay page, driven over the DevTools pipe
(standard library only).

  overlay_browser.py e2e URL SHOTS -- CLICK...
      waits for the page to show the teams, runs CLICK (a command that adds
      10 to the lollipop team), expects the page's total to read 10 within a
      second, then saves the page over a dark and a light background in both
      layouts into SHOTS.
  overlay_browser.py host URL SHOTS WINDOW
      drives the real program's window WINDOW (an X window id) by its
      quick-add buttons and its hide and swap keys, checks the page after each
      step (totals, the PK bar's split, "+N", the lead mark, hiding, swapping,
      a PK round's clock and result) and saves both layouts over a dark and a
      light background at 0:0, at a lead, at a lead change and at a round's
      result into SHOTS.
  overlay_browser.py latency URL N -- CLICK...
      runs CLICK N times and prints the median and worst time from starting
      CLICK to the page showing the new total.
  overlay_browser.py cpu URL SECONDS -- CLICK...
      prints the CPU time the whole browser uses over SECONDS with the page
      idle, then over SECONDS with CLICK run once a second, as shares of one
      core, and what the page's round clock read before and after.
"""
import base64
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="vorlix-chromium-")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def plumb():
            # Chromium reads commands on fd 3 and writes answers on fd 4.
            high_r, high_w = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(high_r, 3)
            os.dup2(high_w, 4)

        self.process = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--hide-scrollbars", "--window-size=1920,1080", "--remote-debugging-pipe",
             "--user-data-dir=" + self.profile, "about:blank"],
            preexec_fn=plumb, pass_fds=(3, 4), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.session = None

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, timeout=15, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        session = session or self.session
        if session and not method.startswith("Target."):
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        while time.time() < deadline:
            while b"\0" not in self.buffer:
                chunk = os.read(self.from_browser, 65536)
                if not chunk:
                    raise RuntimeError("browser closed the pipe")
                self.buffer += chunk
            raw, self.buffer = self.buffer.split(b"\0", 1)
            answer = json.loads(raw)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer["result"]
        raise RuntimeError(f"{method}: no answer in {timeout} s")

    def open(self, url):
        """Opens url in a new tab, which becomes the one driven; returns its session."""
        target = self.call("Target.createTarget", url=url)["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Emulation.setDeviceMetricsOverride", width=1920, height=1080, deviceScaleFactor=1, mobile=False)
        # Shown, not a background tab: its timers and frames run as on screen.
        self.call("Emulation.setFocusEmulationEnabled", enabled=True)
        self.call("Page.bringToFront")
        return self.session

    def front(self, session):
        """Makes a tab the shown one: a background tab runs no frames, so no transitions."""
        self.session = session
        self.call("Page.bringToFront")

    def evaluate(self, expression, session=None):
        result = self.call("Runtime.evaluate", session=session, expression=expression, returnByValue=True)
        return result["result"].get("value")

    def wait_for(self, expression, seconds, session=None):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.evaluate(expression, session):
                return True
            time.sleep(0.01)
        return False

    def screenshot(self, path, rgb, session=None):
        r, g, b = rgb
        self.call("Emulation.setDefaultBackgroundColorOverride", session=session,
                  color={"r": r, "g": g, "b": b, "a": 1})
        data = self.call("Page.captureScreenshot", session=session, format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def cpu_seconds(self):
        """CPU time used so far by the browser and every process under it."""
        tick = os.sysconf("SC_CLK_TCK")
        children = {}
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/stat") as file:
                    fields = file.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            children.setdefault(int(fields[1]), []).append((int(pid), int(fields[11]) + int(fields[12])))
        total, todo = 0, [self.process.pid]
        with open(f"/proc/{self.process.pid}/stat") as file:
            fields = file.read().rsplit(")", 1)[1].split()
        total += int(fields[11]) + int(fields[12])
        while todo:
            for pid, ticks in children.get(todo.pop(), []):
                total += ticks
                todo.append(pid)
        return total / tick


TOTAL = "document.getElementById('total0').textContent"
NAMED = "document.getElementById('name0').textContent === '棒棒糖队'"
# Notes when the lollipop total first shows more than window.above: the
# change just sent, not a step of the last one's count-up still running.
WATCH = """(() => { const total = document.getElementById('total0'); window.changedAt = 0; window.above = 0;
  new MutationObserver(() => { if (!window.changedAt && Number(total.textContent) > window.above) window.changedAt = Date.now(); })
  .observe(total, {childList: true, characterData: true, subtree: true}); return true; })()"""
# Counts the page's writes to its content from now on, in window.writes.
COUNT_WRITES = """(() => { window.writes = 0; new MutationObserver((changes) => { window.writes += changes.length; })
  .observe(document.getElementById('overlay'), {subtree: true, childList: true, characterData: true, attributes: true});
  return true; })()"""
# The page as a viewer sees it: totals as shown, the bar's split in percent of
# its width, the "+N" floats, who carries the lead mark, which team is on the
# right, and whether the content is hidden.
LOOK = """(() => {
  const $ = (id) => document.getElementById(id), root = $('overlay');
  const bar = $('pk').getBoundingClientRect(), fill = $('pk0').getBoundingClientRect();
  return {
    totals: [$('total0').textContent, $('total1').textContent],
    split: 100 * fill.width / bar.width,
    lollipopLeftOfBar: Math.abs(fill.left - bar.left) < 1,
    plus: [...document.querySelectorAll('.vx-plus')].map((e) => e.closest('.vx-team').id + e.textContent),
    lead: [...document.querySelectorAll('.vx-lead')].map((e) => e.id),
    lollipopOnTheRight: $('team0').getBoundingClientRect().left > $('team1').getBoundingClientRect().left,
    hidden: root.classList.contains('vx-hidden'),
    opacity: Number(getComputedStyle(root).opacity),
  };
})()"""
# The window's quick-add buttons, in window coordinates.
BUTTONS = {("lollipop", 10): (21, 232), ("lollipop", 33): (53, 232), ("lollipop", 66): (85, 232),
           ("duck", 10): (21, 288), ("duck", 33): (53, 288), ("duck", 66): (85, 288)}
BACKGROUNDS = (("dark", (16, 24, 32)), ("light", (235, 235, 230)))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def expected_split(lollipop, duck):
    if lollipop + duck <= 0:
        return 50.0
    return min(97.0, max(3.0, 100.0 * lollipop / (lollipop + duck)))


class Host:
    """The real window, driven as the host drives it."""

    def __init__(self, window):
        self.window = window

    def add(self, team, amount):
        x, y = BUTTONS[(team, amount)]
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"], check=True)

    def keys(self, keys):
        # The overlay's keys are global: they work whichever window has the focus.
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)


def one_change(browser, url, shots, click):
    browser.open(url)
    if not browser.wait_for(NAMED, 10):
        fail("the page never showed the teams: " + str(browser.evaluate("document.body.innerText")))
    before = browser.evaluate(TOTAL)
    start = time.time()
    subprocess.run(click, check=True)
    if not browser.wait_for(TOTAL + " === '10'", 1.0):
        fail(f"the page's total is '{browser.evaluate(TOTAL)}' a second after the click (was '{before}')")
    print(f"page shows the new total {1000 * (time.time() - start):.0f} ms after the click")
    os.makedirs(shots, exist_ok=True)
    for layout in ("board", "bar"):
        browser.call("Page.navigate", url=url.split("?")[0] + "?layout=" + layout)
        browser.wait_for(TOTAL + " === '10'", 5)
        time.sleep(2.5)  # the banner well inside the strip
        for name, rgb in BACKGROUNDS:
            browser.screenshot(os.path.join(shots, f"overlay_{layout}_{name}.png"), rgb)


def host_session(browser, url, shots, window):
    base = url.split("?")[0]
    tabs = {layout: browser.open(f"{base}?layout={layout}") for layout in ("board", "bar")}
    for layout, tab in tabs.items():
        if not browser.wait_for(NAMED, 10, tab):
            fail(f"the {layout} page never showed the teams: " + str(browser.evaluate("document.body.innerText", tab)))
    board = tabs["board"]
    browser.front(board)
    look = lambda: browser.evaluate(LOOK, board)  # noqa: E731
    os.makedirs(shots, exist_ok=True)

    def shoot(stage, background):
        name, rgb = background
        for layout, tab in tabs.items():
            browser.front(tab)
            browser.screenshot(os.path.join(shots, f"overlay_{layout}_{stage}_{name}.png"), rgb, tab)
        browser.front(board)

    def settled(lollipop, duck):
        want = (str(lollipop), str(duck))
        ok = browser.wait_for(f"{TOTAL} === '{lollipop}' && document.getElementById('total1').textContent === '{duck}'",
                              1.0, board)
        if not ok:
            fail(f"the page shows {look()['totals']} a second after the click, expected {want}")
        time.sleep(0.45)  # the bar eases for 300 ms
        seen = look()
        split = expected_split(lollipop, duck)
        if abs(seen["split"] - split) > 0.5:
            fail(f"at {lollipop}:{duck} the bar is split {seen['split']:.1f} %, expected {split:.1f} %")
        return seen

    host = Host(window)
    seen = look()
    if seen["totals"] != ["0", "0"] or abs(seen["split"] - 50) > 0.5 or seen["lead"]:
        fail(f"at the start the page reads {seen}")
    time.sleep(2.5)  # the banner well inside the strip
    for background in BACKGROUNDS:
        shoot("0-0", background)

    # A lead: "+10" rises over the lollipop team and goes.
    start = time.time()
    host.add("lollipop", 10)
    if not browser.wait_for(TOTAL + " === '10'", 1.0, board):
        fail(f"the page's total is '{browser.evaluate(TOTAL, board)}' a second after the click")
    print(f"page shows the new total {1000 * (time.time() - start):.0f} ms after the click")
    if not browser.wait_for("[...document.querySelectorAll('#team0 .vx-plus')].some(e => e.textContent === '+10')",
                            1.0, board):
        fail(f"no '+10' over the lollipop team: {look()}")
    time.sleep(0.3)
    for background in BACKGROUNDS:
        shoot("lead", background)
    seen = settled(10, 0)
    if seen["lead"] != ["team0"]:
        fail(f"the lead mark is on {seen['lead']} at 10:0")
    if not browser.wait_for("!document.querySelector('.vx-plus')", 2.0, board):
        fail(f"the '+N' is still there two seconds on: {look()['plus']}")
    # Settled, the page changes nothing until the next change: a movement
    # that never stops would keep the browser drawing.
    browser.evaluate(COUNT_WRITES, board)
    time.sleep(1.0)
    if browser.evaluate("window.writes", board):
        fail(f"the settled page still wrote to its content {browser.evaluate('window.writes', board)} times in a second")

    # Two adds in a burst float as one "+N".
    host.add("lollipop", 33)
    host.add("lollipop", 10)
    settled(53, 0)
    floats = look()["plus"]
    if floats not in (["team0+43"], []):
        fail(f"two quick adds floated as {floats}, not as one '+43'")

    # Lead changes, once over each background: the new leader flashes.
    for background, (team, amounts) in zip(BACKGROUNDS, (("duck", (53, 66)), ("lollipop", (119, 66)))):
        host.add(team, 66)
        flashed = "team1" if team == "duck" else "team0"
        if not browser.wait_for(f"document.getElementById('{flashed}').classList.contains('vx-flash')", 1.0, board):
            fail(f"no flash on {flashed} when it took the lead: {look()}")
        time.sleep(0.2)
        shoot("lead-change", background)
        seen = settled(*amounts)
        if seen["lead"] != [flashed]:
            fail(f"the lead mark is on {seen['lead']} at {amounts}")

    # Hide and show by the program's key: the page follows within 100 ms.
    start = time.time()
    host.keys("ctrl+alt+v")
    if not browser.wait_for("document.getElementById('overlay').classList.contains('vx-hidden')", 1.0, board):
        fail("the page did not hide on Ctrl+Alt+V")
    print(f"page hidden {1000 * (time.time() - start):.0f} ms after the key")
    if not browser.wait_for("Number(getComputedStyle(document.getElementById('overlay')).opacity) === 0", 2.0, board):
        fail(f"the hidden page has not faded out: {look()}")
    host.keys("ctrl+alt+v")
    if not browser.wait_for("Number(getComputedStyle(document.getElementById('overlay')).opacity) === 1", 2.0, board):
        fail(f"the page did not come back on Ctrl+Alt+V: {look()}")

    # Swap: the lollipop team on the right, its share of the bar too.
    host.keys("ctrl+alt+x")
    if not browser.wait_for("document.getElementById('overlay').classList.contains('vx-swapped')", 1.0, board):
        fail("the page did not swap on Ctrl+Alt+X")
    seen = look()
    if not seen["lollipopOnTheRight"] or seen["lollipopLeftOfBar"]:
        fail(f"swapped, but the lollipop team is not on the right: {seen}")
    host.keys("ctrl+alt+x")
    if not browser.wait_for("!document.getElementById('overlay').classList.contains('vx-swapped')", 1.0, board):
        fail("the page did not swap back")

    # A PK round by the program's keys: the clock counts down on the page;
    # at the end the winner shows.
    clock = "document.getElementById('clock')"
    host.keys("ctrl+alt+shift+p")
    if not browser.wait_for(f"!{clock}.hidden && /^\\d+:\\d\\d$/.test({clock}.textContent)", 2.0, board):
        fail(f"no clock on the page after the round started: '{browser.evaluate(clock + '.textContent', board)}'")
    first = browser.evaluate(f"{clock}.textContent", board)
    if not browser.wait_for(f"{clock}.textContent !== '{first}'", 3.0, board):
        fail(f"the clock stands at {first}")
    print(f"the clock counts: {first}, then {browser.evaluate(clock + '.textContent', board)}")
    host.keys("ctrl+alt+shift+e")
    result = "document.getElementById('result')"
    if not browser.wait_for(f"!{result}.hidden && {result}.textContent === '棒棒糖队 胜！'", 2.0, board):
        fail(f"no result after the round ended: '{browser.evaluate(result + '.textContent', board)}'")
    for background in BACKGROUNDS:
        shoot("result", background)


def latency(browser, url, runs, click):
    browser.open(url)
    if not browser.wait_for(NAMED, 10):
        fail("the page never showed the teams")
    browser.evaluate(WATCH)
    total = int(browser.evaluate("Number(document.getElementById('total0').textContent) || 0"))
    times = []
    for _ in range(runs):
        browser.evaluate(f"window.changedAt = 0; window.above = {total}")
        total += 10
        start = time.time() * 1000
        subprocess.run(click, check=True)
        if not browser.wait_for("window.changedAt > 0", 5):
            fail("a change never reached the page")
        times.append(browser.evaluate("window.changedAt") - start)
    print(f"update latency over {runs} changes: median {statistics.median(times):.0f} ms, "
          f"worst {max(times):.0f} ms (from starting the click command)")


def cpu(browser, url, seconds, click):
    browser.open(url)
    if not browser.wait_for(NAMED, 10):
        fail("the page never showed the teams")
    time.sleep(2)

    def share(action):
        used, start = browser.cpu_seconds(), time.time()
        for _ in range(seconds):
            action()
            time.sleep(max(0.0, 1.0 - (time.time() - start) % 1.0))
        used, elapsed = browser.cpu_seconds() - used, time.time() - start
        return 100 * used / elapsed

    # The browser's own cost with the page shown and nothing changing, then
    # with an add every second: the difference is what the page's changes cost.
    clock = "(() => { const c = document.getElementById('clock'); return c.hidden ? 'no clock' : c.textContent; })()"
    clock_before = browser.evaluate(clock)
    idle = share(lambda: None)
    busy = share(lambda: subprocess.run(click, check=True))
    print(f"Chromium's CPU over {seconds} s each, all its processes, as a share of one core: "
          f"{idle:.1f} % with the page idle, {busy:.1f} % with an add every second; "
          f"the adds cost {busy - idle:.1f} % (the page's clock: {clock_before} before, "
          f"{browser.evaluate(clock)} after)")


def main():
    mode, url, argument = sys.argv[1:4]
    click = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    browser = Browser()
    try:
        if mode == "e2e":
            one_change(browser, url, argument, click)
        elif mode == "host":
            host_session(browser, url, argument, sys.argv[4])
        elif mode == "latency":
            latency(browser, url, int(argument), click)
        else:
            cpu(browser, url, int(argument), click)
    finally:
        browser.close()


if __name__ == "__main__":
    main()
