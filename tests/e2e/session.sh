# shellcheck shell=bash
# Set-up shared by the *_e2e.sh scripts, sourced with the script's own
# arguments in place:
#   $1  the vorlix binary   $2  a folder for screenshots and pictures
# A script may set failure_shot to a file name before sourcing: fail() then
# saves the screen there, inside the artifacts folder. desktop.sh brings fail,
# wait_for and start_session; the helpers below drive the program.

binary=$(readlink -f "$1")
artifacts=$2
mkdir -p "$artifacts"
artifacts=$(readlink -f "$artifacts")

# shellcheck source-path=SCRIPTDIR source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# Each script runs on an X server of its own: re-run it under Xvfb once.
if [ -z "${VORLIX_E2E_DISPLAY:-}" ]; then
  exec_on_own_x_server env VORLIX_E2E_DISPLAY=1 "$0" "$binary" "$artifacts"
fi

# Closes the main window with Alt+F4 as a host would. A loaded window manager
# may refuse to activate a window for a moment or drop the key, so the close is
# tried again while the program still runs.
close_main_window() {
  for _ in 1 2 3 4 5; do
    if xdotool windowactivate --sync "$window" >/dev/null 2>&1; then
      xdotool key --clearmodifiers alt+F4 >/dev/null 2>&1 || true
    fi
    wait_for 30 bash -c "! kill -0 $program 2>/dev/null" && return 0
  done
  return 0 # whoever waits for the end says that it did not come
}

# Waits up to 10 s for the program to end after $1 (what ended it) and fails
# unless its exit code is 0.
expect_exit_zero() {
  wait_for 100 bash -c "! kill -0 $program 2>/dev/null" || fail "process still running 10 s after $1"
  local status=0
  wait "$program" || status=$?
  program=""
  [ "$status" -eq 0 ] || fail "exit code $status after $1"
}

# Starts a copy of the program in the scratch folder, its own folder there (the
# engine and the INI file land in it), and waits for its main window.
start_program() {
  cp "$binary" "$work/vorlix"
  (cd "$work" && exec ./vorlix) &
  program=$!
  wait_for 200 find_window || fail "no main window within 20 s"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 0.3
}

# Clicks at client coordinates of the main window.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
# Saves a picture of the main window as $1.png in the artifacts folder.
shot() { sleep 0.3; import -window "$window" "$artifacts/$1.png"; }
# Pixels that differ between two pictures $1 and $2 inside a region WxH+X+Y.
differing() {
  convert "$artifacts/$1.png" -crop "$3" +repage "$work/a.png"
  convert "$artifacts/$2.png" -crop "$3" +repage "$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}
