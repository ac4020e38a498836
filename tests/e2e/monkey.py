#!/usr/bin/env python3
"""A GUI monkey for the real program on an X display with a window manager.

Starts the program, then sends a seeded random mix of clicks, double and
right clicks, drags, wheel turns, keys, typing (ASCII, Chinese, full-width,
characters outside the basic plane), clipboard pastes of up to a megabyte
(one of them a single line aimed at the "公会广告" box), a second copy of the
program started while it runs (which must end at once with code 0),
Esc and Alt+F4 to the program's visible windows, biased to the one that
appeared last (a popup or a menu). The program ending with code 0 (its main
window or "关闭程序" closed it) starts it again and is counted.

Fails (exit 1) when the program dies by a signal or with another code,
writes a sanitizer report, does not answer a _NET_WM_PING within 2 s (or
--answer-seconds), or
keeps a popup open through Esc and Alt+F4. Prints the seed so that a failing
sequence can be replayed.

    monkey.py PROGRAM --events N --seed S --stderr FILE [--answer-seconds T]
    VORLIX_MONKEY_TRACE=1 prints every event.
"""
import argparse
import ctypes
import os
import random
import re
import subprocess
import sys
import time

SANITIZER_REPORT = re.compile(rb"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")
TRACE = bool(os.environ.get("VORLIX_MONKEY_TRACE"))  # prints every event, to see what led to a failure


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Display:
    """The X calls the monkey makes in-process (Xlib and XTest through
    ctypes): finding a program's windows, pointer and key events, and the
    _NET_WM_PING a window manager sends, which a client whose event loop runs
    sends back to the root window."""

    def __init__(self):
        x = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        ulong, ptr, cint = ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int
        for name, restype, argtypes in [
            ("XOpenDisplay", ptr, [ctypes.c_char_p]), ("XDefaultRootWindow", ulong, [ptr]),
            ("XInternAtom", ulong, [ptr, ctypes.c_char_p, cint]), ("XSelectInput", cint, [ptr, ulong, ctypes.c_long]),
            ("XSendEvent", cint, [ptr, ulong, cint, ctypes.c_long, ptr]), ("XFlush", cint, [ptr]),
            ("XSync", cint, [ptr, cint]), ("XPending", cint, [ptr]), ("XNextEvent", cint, [ptr, ptr]),
            ("XFree", cint, [ptr]),
            ("XQueryTree", cint, [ptr, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                                  ctypes.POINTER(ctypes.POINTER(ulong)), ctypes.POINTER(ctypes.c_uint)]),
            ("XGetWindowProperty", cint, [ptr, ulong, ulong, ctypes.c_long, ctypes.c_long, cint, ulong,
                                          ctypes.POINTER(ulong), ctypes.POINTER(cint), ctypes.POINTER(ulong),
                                          ctypes.POINTER(ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]),
            ("XGetWindowAttributes", cint, [ptr, ulong, ctypes.POINTER(WindowAttributes)]),
            ("XTranslateCoordinates", cint, [ptr, ulong, ulong, cint, cint, ctypes.POINTER(cint),
                                             ctypes.POINTER(cint), ctypes.POINTER(ulong)]),
            ("XStringToKeysym", ulong, [ctypes.c_char_p]), ("XKeysymToKeycode", ctypes.c_ubyte, [ptr, ulong]),
        ]:
            getattr(x, name).restype = restype
            getattr(x, name).argtypes = argtypes
        for name, argtypes in [("XTestFakeMotionEvent", [ptr, cint, cint, cint, ulong]),
                               ("XTestFakeButtonEvent", [ptr, ctypes.c_uint, cint, ulong]),
                               ("XTestFakeKeyEvent", [ptr, ctypes.c_uint, cint, ulong])]:
            getattr(self.xtest, name).argtypes = argtypes
        # A window that went away must not end the monkey (Xlib's default exits).
        self.on_error = ctypes.CFUNCTYPE(cint, ptr, ptr)(lambda d, e: 0)
        x.XSetErrorHandler(self.on_error)
        self.x = x
        self.display = x.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("monkey: no X display")
        self.root = x.XDefaultRootWindow(self.display)
        x.XSelectInput(self.display, self.root, 1 << 17)  # StructureNotify: Qt sends its ping replies with it
        self.protocols = x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.ping = x.XInternAtom(self.display, b"_NET_WM_PING", 0)
        self.pid_atom = x.XInternAtom(self.display, b"_NET_WM_PID", 0)
        self.stamp = 1

    def windows_of(self, pid):
        """The mapped windows that carry pid: (id, x, y, width, height)."""
        found = []
        pending = [self.root]
        while pending:
            window = pending.pop()
            root, parent = ctypes.c_ulong(), ctypes.c_ulong()
            children = ctypes.POINTER(ctypes.c_ulong)()
            count = ctypes.c_uint()
            if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                     ctypes.byref(children), ctypes.byref(count)):
                continue
            kids = [children[i] for i in range(count.value)]
            if children:
                self.x.XFree(children)
            for kid in kids:
                attributes = WindowAttributes()
                if not self.x.XGetWindowAttributes(self.display, kid, ctypes.byref(attributes)):
                    continue
                if attributes.map_state != 2:  # IsViewable
                    continue
                if self.property_cardinal(kid, self.pid_atom) == pid and attributes.width > 1:
                    ax, ay, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
                    self.x.XTranslateCoordinates(self.display, kid, self.root, 0, 0, ctypes.byref(ax),
                                                 ctypes.byref(ay), ctypes.byref(child))
                    found.append((kid, ax.value, ay.value, attributes.width, attributes.height))
                pending.append(kid)
        return found

    def property_cardinal(self, window, atom):
        kind, form, items, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        if self.x.XGetWindowProperty(self.display, window, atom, 0, 1, 0, 6, ctypes.byref(kind), ctypes.byref(form),
                                     ctypes.byref(items), ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        value = None
        if data and items.value == 1 and form.value == 32:
            value = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
        if data:
            self.x.XFree(data)
        return value

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x.XFlush(self.display)

    def button(self, number, down):
        self.xtest.XTestFakeButtonEvent(self.display, number, 1 if down else 0, 0)
        self.x.XFlush(self.display)

    def click(self, number, times=1):
        for _ in range(times):
            self.button(number, True)
            self.button(number, False)
            time.sleep(0.03)

    def key(self, combination):
        """Presses a combination such as "ctrl+a"; False when a key has no code."""
        names = ["Control_L" if n == "ctrl" else "Shift_L" if n == "shift" else "Alt_L" if n == "alt" else n
                 for n in combination.split("+")]
        codes = [self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(n.encode())) for n in names]
        if 0 in codes:
            return False
        for code in codes:
            self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XFlush(self.display)
        return True

    def answers(self, window, seconds):
        self.stamp += 1
        message = ClientMessage(type=33, window=window, message_type=self.protocols, format=32)
        message.data[0], message.data[1], message.data[2] = self.ping, self.stamp, window
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(message))
        self.x.XFlush(self.display)
        event = XEvent()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(event))
                c = event.client
                if (event.type == 33 and c.message_type == self.protocols and c.data[0] == self.ping
                        and c.data[1] == self.stamp):
                    return True
            time.sleep(0.01)
        return False


def xdotool(*args, timeout=20):
    try:
        return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        return ""


class Monkey:
    def __init__(self, program, seed, events, stderr_path, answer_seconds):
        self.answer_seconds = answer_seconds
        self.program_path = program
        self.seed, self.events = seed, events
        self.random = random.Random(seed)
        self.stderr_path = stderr_path
        self.x = Display()
        self.process = None
        self.main = None
        self.restarts = 0
        self.first_seen = {}
        self.event = 0
        self.counts = {}
        self.seen = set()  # names (or sizes) of the windows reached

    # --- the program -----------------------------------------------------
    def start(self):
        with open(self.stderr_path, "ab") as stderr:
            self.process = subprocess.Popen([self.program_path], cwd=os.path.dirname(self.program_path),
                                            stdout=subprocess.DEVNULL, stderr=stderr)
        self.first_seen.clear()
        self.main = None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and self.main is None:
            self.check_alive()
            for window in xdotool("search", "--name", "^Vorlix - ").split():
                if self.x.property_cardinal(int(window), self.x.pid_atom) == self.process.pid:
                    self.main = int(window)
            time.sleep(0.1)
        if self.main is None:
            self.fail("no main window within 60 s of the start")

    def check_alive(self):
        """Restarts a program that ended with code 0; fails on any other end."""
        code = self.process.poll()
        if code is None:
            return True
        if code != 0:
            how = f"signal {-code}" if code < 0 else f"exit code {code}"
            self.fail(f"the program ended with {how}")
        self.check_sanitizer()
        self.restarts += 1
        self.start()
        return False

    def check_sanitizer(self):
        with open(self.stderr_path, "rb") as f:
            if SANITIZER_REPORT.search(f.read()):
                self.fail(f"sanitizer report in {self.stderr_path}")

    def fail(self, why):
        print(f"FAIL: {why} (event {self.event}; replay: seed {self.seed}, {self.events} events)", flush=True)
        if self.process and self.process.poll() is None:
            self.process.kill()
        sys.exit(1)

    # --- its windows -----------------------------------------------------
    def windows(self):
        """The program's shown windows as (id, x, y, width, height), oldest first."""
        found = self.x.windows_of(self.process.pid)
        for window in found:
            if window[0] not in self.first_seen:
                self.first_seen[window[0]] = self.event
                self.seen.add(xdotool("getwindowname", window[0]).strip() or f"{window[3]}x{window[4]}")
        found.sort(key=lambda w: self.first_seen[w[0]])
        return found

    def popups(self):
        """Shown windows other than the main window and the tray icon (a
        small square docked in the panel); tooltips go by themselves."""
        return [w for w in self.windows() if w[0] != self.main and not (w[3] <= 64 and w[4] <= 64)
                and "TOOLTIP" not in subprocess.run(["xprop", "-id", str(w[0]), "_NET_WM_WINDOW_TYPE"],
                                                    capture_output=True, text=True).stdout]

    # --- events ----------------------------------------------------------
    def text(self, kind):
        r = self.random
        if kind == "ascii":
            return "".join(r.choice("0123456789+-*/.()=abcXYZ ,;!?~%") for _ in range(r.randrange(1, 12)))
        pool = "猫眼快照棒棒糖队小黄鸭队礼物抽奖确定取消一二三零中文" "０１２３４５６７８９＋－＊／．（）　" "€丂𠀀😀"
        return "".join(r.choice(pool) for _ in range(r.randrange(1, 6)))

    def paste(self):
        r = self.random
        size = r.choice([100_000, 100_000, 1_000_000])
        unit = r.choice(["1234567890+-*/", "猫眼快照１２３", "x"])
        data = (unit * (size // len(unit.encode()) + 1)).encode()[:size].decode(errors="ignore")
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=data.encode(), timeout=20,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.x.key("ctrl+v")

    def guild_ad_paste(self):
        """Opens the settings panel at its "公会广告" page and pastes one line
        of a megabyte into its box (main window coordinates). When the panel
        was open already, the first click closes it and the line lands on the
        tally below."""
        line = "公会招新" * 90_000
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=line.encode(), timeout=20,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for x, y in ((238, 400), (92, 42), (135, 119)):  # 按钮20, the page's tab, 编辑框15
            xdotool("mousemove", "--window", self.main, x, y, "click", 1, timeout=5)
            time.sleep(0.1)
        self.x.key("ctrl+v")

    def second_copy(self):
        """Starts the program again while it runs: the new copy must bring the
        running one's window forward and end at once with code 0."""
        second = subprocess.Popen([self.program_path], cwd=os.path.dirname(self.program_path),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            code = second.wait(timeout=30)
        except subprocess.TimeoutExpired:
            second.kill()
            second.wait()
            self.fail("a second copy started while the program ran did not end within 30 s")
        if code != 0:
            self.fail(f"a second copy started while the program ran ended with code {code}")

    def close(self, window):
        xdotool("windowactivate", "--sync", window, timeout=5)
        self.x.key("alt+F4")

    KEYS = ["Return", "KP_Enter", "space", "Tab", "shift+Tab", "BackSpace", "Delete", "Left", "Right", "Up", "Down",
            "Home", "End", "KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide", "KP_5", "minus", "period", "slash",
            "equal", "5", "shift+8", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+z", "Menu", "F1"]
    KINDS = [("click", 34), ("double", 5), ("right", 5), ("drag", 5), ("wheel", 5), ("key", 14), ("ascii", 10),
             ("chinese", 8), ("paste", 1), ("guild ad paste", 0.3), ("second copy", 0.3), ("escape", 6), ("close", 3),
             ("close main", 0.2)]

    def one_event(self, windows):
        r = self.random
        # Half the events go to the window that appeared last: the popup or
        # menu on top, where a modal one takes every click anyway.
        window, left, top, w, h = windows[-1] if r.random() < 0.5 else r.choice(windows)
        x, y = left + r.randrange(w), top + r.randrange(h)
        kind = r.choices([k for k, _ in self.KINDS], [wt for _, wt in self.KINDS])[0]
        if kind == "close" and window == self.main:
            kind = "escape"
        self.counts[kind] = self.counts.get(kind, 0) + 1
        if TRACE:
            print(f"{self.event}: {kind} at {x},{y} in {xdotool('getwindowname', window).strip() or hex(window)}",
                  flush=True)
        if kind in ("click", "double", "right"):
            self.x.move(x, y)
            self.x.click(3 if kind == "right" else 1, 2 if kind == "double" else 1)
        elif kind == "drag":
            self.x.move(x, y)
            self.x.button(1, True)
            x2, y2 = left + r.randrange(w), top + r.randrange(h)
            for step in (1, 2, 3):
                self.x.move(x + (x2 - x) * step // 3, y + (y2 - y) * step // 3)
                time.sleep(0.01)
            self.x.button(1, False)
        elif kind == "wheel":
            self.x.move(x, y)
            self.x.click(r.choice([4, 5]), r.randrange(1, 6))
        elif kind == "key":
            self.x.key(r.choice(self.KEYS))
        elif kind in ("ascii", "chinese"):
            xdotool("type", "--delay", 2, self.text(kind))
        elif kind == "paste":
            self.paste()
        elif kind == "guild ad paste":
            self.guild_ad_paste()
        elif kind == "second copy":
            self.second_copy()
        elif kind == "escape":
            self.x.key("Escape")
        elif kind == "close":
            self.close(window)
        elif kind == "close main":
            self.close(self.main)

    def busy_or_blocked(self):
        """What a program that does not answer does: using the processor
        (a long or endless loop) or waiting (a blocked call, a dead lock)."""
        def cpu():
            with open(f"/proc/{self.process.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        try:
            before = cpu()
            time.sleep(1)
            used = (cpu() - before) / os.sysconf("SC_CLK_TCK")
            with open(f"/proc/{self.process.pid}/wchan") as f:
                waiting = f.read().strip() or "-"
        except OSError:
            return "it ended meanwhile"
        return f"{used:.0%} of a core over 1 s, waiting in {waiting}"

    def not_answering(self):
        # Where the program is, for the report (when gdb is there).
        try:
            stacks = subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-ex", "thread apply all bt 30"],
                                    capture_output=True, text=True, timeout=60).stdout
            with open(self.stderr_path, "a") as f:
                f.write("\n--- stacks of the program that did not answer ---\n" + stacks)
        except (OSError, subprocess.TimeoutExpired):
            pass
        self.fail(f"the program did not answer a ping within {self.answer_seconds:g} s ({self.busy_or_blocked()})")

    def answering(self):
        # A program that is ending is checked by the next check_alive().
        return self.x.answers(self.main, self.answer_seconds) or self.process.poll() is not None

    def close_popups(self):
        """Esc, then Alt+F4, on every popup; fails when one is still there
        after several rounds."""
        for _ in range(6):
            if not self.check_alive():
                return
            popups = self.popups()
            if not popups:
                return
            for window in reversed(popups):
                self.x.key("Escape")
                time.sleep(0.15)
                if window[0] in [w[0] for w in self.windows()]:
                    self.close(window[0])
                    time.sleep(0.15)
        if self.check_alive() and self.popups():
            left = [xdotool("getwindowname", w[0]).strip() or hex(w[0]) for w in self.popups()]
            if left:
                self.fail(f"popups that Esc and Alt+F4 do not close: {left}")

    def run(self):
        print(f"monkey: {self.events} events, seed {self.seed}", flush=True)
        started = time.monotonic()
        self.start()
        unreachable = 0
        for self.event in range(1, self.events + 1):
            if not self.check_alive():
                continue
            windows = self.windows()
            if not windows:
                # Nothing shown, not even the tray icon: the host could not reach the program.
                unreachable += 1
                if unreachable > 50:
                    self.fail("no window and no tray icon shown for 5 s")
                time.sleep(0.1)
                continue
            unreachable = 0
            self.one_event(windows)
            time.sleep(0.01)
            if self.event % 25 == 0 and self.check_alive() and not self.answering():
                self.not_answering()
            if self.event % 200 == 0:
                self.close_popups()
        self.check_alive()
        if not self.answering():
            self.not_answering()
        self.close_popups()
        self.check_sanitizer()
        took = time.monotonic() - started
        mix = ", ".join(f"{k} {v}" for k, v in sorted(self.counts.items()))
        # The last end is a logout's: SIGTERM must end it normally too.
        self.process.terminate()
        code = self.process.wait(timeout=60)
        if code != 0:
            self.fail(f"exit code {code} after SIGTERM")
        self.check_sanitizer()
        print(f"PASS: {self.events} events (seed {self.seed}) in {took:.0f} s, {self.restarts} restarts after a "
              f"normal end; {mix}")
        print(f"windows reached: {', '.join(sorted(self.seen))}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--events", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--stderr", required=True)
    parser.add_argument("--answer-seconds", type=float, default=2.0)
    args = parser.parse_args()
    Monkey(os.path.abspath(args.program), args.seed, args.events, args.stderr, args.answer_seconds).run()


if __name__ == "__main__":
    main()
