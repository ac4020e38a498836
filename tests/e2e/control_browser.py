#!/usr/bin/env python3
"""A web page from another origin, in headless Chromium, tries to drive the
control API with the right token: fetch with JSON and the Authorization
header (needs a CORS preflight), a no-cors fetch, a beacon, and a form post.
Every attempt must fail to reach the program; the caller then checks that
nothing changed.

  control_browser.py PAGE_URL
      PAGE_URL serves the attacking page, which sets window.done when its
      attempts are over and window.results to what each saw.
"""
import json
import sys

from overlay_browser import Browser, fail


def main():
    page = sys.argv[1]
    browser = Browser()
    try:
        browser.open(page)
        if not browser.wait_for("window.done === true", 20):
            fail("the attacking page never finished: " + str(browser.evaluate("document.body.innerText")))
        results = json.loads(browser.evaluate("JSON.stringify(window.results)"))
        for name, outcome in results.items():
            print(f"{name}: {outcome}")
        # A read of the answer would mean a CORS header let the page in.
        if any(str(outcome).startswith("read ") for outcome in results.values()):
            fail("the page could read an answer of the API")
    finally:
        browser.close()


if __name__ == "__main__":
    main()
