#!/usr/bin/env python3
"""Headless Chromium on the overlay page, driven over the DevTools pipe
(standard library only).

  overlay_browser.py e2e URL SHOTS -- CLICK...
      waits for the page to show the teams, runs CLICK (a command that adds
      10 to the lollipop team on the real window), expects the page's total
      to read 10 within a second, then saves the page over a dark and a light
      background in both layouts into SHOTS.
  overlay_browser.py latency URL N -- CLICK...
      runs CLICK N times and prints the median and worst time from starting
      CLICK to the page showing the new total.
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

    def call(self, method, timeout=15, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session and not method.startswith("Target."):
            message["sessionId"] = self.session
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
        target = self.call("Target.createTarget", url=url)["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Emulation.setDeviceMetricsOverride", width=1920, height=1080, deviceScaleFactor=1, mobile=False)

    def evaluate(self, expression):
        return self.call("Runtime.evaluate", expression=expression, returnByValue=True)["result"].get("value")

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.evaluate(expression):
                return True
            time.sleep(0.01)
        return False

    def screenshot(self, path, rgb):
        r, g, b = rgb
        self.call("Emulation.setDefaultBackgroundColorOverride", color={"r": r, "g": g, "b": b, "a": 1})
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))


TOTAL = "document.getElementById('total0').textContent"
# Set by a watcher in the page: when the total last changed, in ms since the epoch.
WATCH = """(() => { window.changedAt = 0; new MutationObserver(() => { window.changedAt = Date.now(); })
  .observe(document.getElementById('total0'), {childList: true, characterData: true, subtree: true}); return true; })()"""


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def e2e(browser, url, shots, click):
    browser.open(url)
    if not browser.wait_for("document.getElementById('name0').textContent === '棒棒糖队'", 10):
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
        for name, rgb in (("dark", (16, 24, 32)), ("light", (235, 235, 230))):
            browser.screenshot(os.path.join(shots, f"overlay_{layout}_{name}.png"), rgb)


def latency(browser, url, runs, click):
    browser.open(url)
    if not browser.wait_for("document.getElementById('name0').textContent === '棒棒糖队'", 10):
        fail("the page never showed the teams")
    browser.evaluate(WATCH)
    times = []
    for _ in range(runs):
        browser.evaluate("window.changedAt = 0")
        start = time.time() * 1000
        subprocess.run(click, check=True)
        if not browser.wait_for("window.changedAt > 0", 5):
            fail("a change never reached the page")
        times.append(browser.evaluate("window.changedAt") - start)
    print(f"update latency over {runs} changes: median {statistics.median(times):.0f} ms, "
          f"worst {max(times):.0f} ms (from starting the click command)")


def main():
    mode, url, argument = sys.argv[1:4]
    click = sys.argv[sys.argv.index("--") + 1:]
    browser = Browser()
    try:
        if mode == "e2e":
            e2e(browser, url, argument, click)
        else:
            latency(browser, url, int(argument), click)
    finally:
        browser.close()


if __name__ == "__main__":
    main()
