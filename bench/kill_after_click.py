"""Clicks the lollipop team's "10" and kills the program DELAY ms later, many
times; reports when the click reached the crash-safe file and whether the
killed program had kept it (see kill_after_click.sh)."""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import time

# Line 7 of the file holds the lollipop total as length:bytes.
SAVED_TEN = b"2:10"


def holds_click(path):
    try:
        with open(path, "rb") as f:
            lines = f.read().split(b"\n")
    except OSError:
        return False
    return len(lines) > 6 and lines[6] == SAVED_TEN


def main_window(pid, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Vorlix - "],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def one_kill(program, work, run, delay):
    data = os.path.join(work, f"data{run}")
    os.makedirs(data)
    state = os.path.join(data, "vorlix", "tally.state")
    process = subprocess.Popen([program], cwd=work, env={**os.environ, "XDG_DATA_HOME": data},
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if main_window(process.pid) is None:
            raise SystemExit("no main window within 30 s")
        # The tally store follows the tally once the first frame is out and the
        # engine is written: on a loaded machine that can take a second. The
        # window is looked up again then: one seen while the program starts
        # may be gone.
        time.sleep(2)
        window = main_window(process.pid)
        subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
        # The clock starts as xdotool is started; the kill comes delay after
        # the X server has the click (xdotool has ended).
        clicked = time.monotonic()
        subprocess.run(["xdotool", "mousemove", "--window", window, "21", "232", "click", "1"], capture_output=True)
        on_disk = None
        kill_at = time.monotonic() + delay
        while time.monotonic() < kill_at:
            if on_disk is None and holds_click(state):
                on_disk = time.monotonic() - clicked
            time.sleep(0.0005)
        process.send_signal(signal.SIGKILL)
        process.wait()
        kept = holds_click(state)
        if on_disk is None and kept:
            on_disk = kill_at - clicked  # reached the disk between the last look and the kill
        return on_disk, kept
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("work")
    parser.add_argument("--kills", type=int, default=30)
    parser.add_argument("--delay-ms", type=float, default=50)
    args = parser.parse_args()
    shutil.copy(args.program, os.path.join(args.work, "vorlix"))
    program = os.path.join(args.work, "vorlix")
    times, lost = [], 0
    for run in range(args.kills):
        on_disk, kept = one_kill(program, args.work, run, args.delay_ms / 1000)
        if kept:
            times.append(on_disk * 1000)
        else:
            lost += 1
        print(f"kill {run + 1}: " + (f"on disk {on_disk * 1000:.1f} ms after the click" if kept else "click lost"),
              flush=True)
    if times:
        print(f"click to disk: median {statistics.median(times):.1f} ms, worst {max(times):.1f} ms "
              f"over {len(times)} kept clicks")
    print(f"kills {args.delay_ms:g} ms after the click that lost it: {lost} of {args.kills}")


if __name__ == "__main__":
    main()
