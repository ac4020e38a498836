# shellcheck shell=bash
# A desktop for the scripts that drive the real program on an X server of
# their own: exec_on_own_x_server, fail, wait_for, find_window, and
# start_session for a scratch folder with icewm running. Sourced by
# session.sh (the end-to-end tests) and by the bench scripts. A script may set
# failure_shot (and artifacts) first: fail() then saves the screen there.

# Replaces the shell with the command in the arguments, run under an Xvfb of
# its own. By default Xvfb resets when its last client leaves and drops the
# connections still being set up: a probe (xprop, xdotool) ending before the
# window manager is in would take the program's connection with it, hence
# -noreset.
exec_on_own_x_server() { exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"; }

# A command that ends a script through set -e says which it was.
trap 'status=$?; echo "FAIL: line $LINENO: $BASH_COMMAND ended with $status"' ERR

fail() {
  echo "FAIL: $*"
  if [ -n "${failure_shot:-}" ] && [ -n "${artifacts:-}" ]; then
    import -window root "$artifacts/$failure_shot" 2>/dev/null || true
  fi
  exit 1
}

# waits up to $1 tenths of a second for the command in the rest to succeed
wait_for() {
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Sets window to the shown main window, if there is one.
find_window() { window=$(xdotool search --onlyvisible --name '^Vorlix - ' 2>/dev/null | head -n 1); [ -n "$window" ]; }

# A scratch folder in work, and icewm running; with "default-keys", icewm
# keeps its own keys as it comes. The script keeps the program's pid in
# program; on exit the program and the window manager are ended and the
# scratch folder goes.
start_session() {
  work=$(mktemp -d)
  wm=""
  program=""
  trap cleanup EXIT

  # The program's settings and its crash-safe tally in the scratch folder, so
  # no run sees another's.
  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
  # icewm's own Ctrl+Alt+digit keys (workspaces) are the program's default
  # quick-add shortcuts: turned off, as on most desktops.
  mkdir -p "$work/icewm"
  if [ "${1:-}" != default-keys ]; then
    for n in $(seq 12); do
      printf 'KeySysWorkspace%s=""\nKeySysWorkspace%sTakeWin=""\n' "$n" "$n"
    done >"$work/icewm/preferences"
  fi
  ICEWM_PRIVCFG=$work/icewm icewm >/dev/null 2>&1 &
  wm=$!
  wait_for 100 window_manager_running || fail "window manager did not start"
}

# xprop succeeds on a missing property too: the window manager runs once the
# root window names its check window.
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  # A program ending on a signal still saves into the scratch folder: let it
  # finish (for at most 5 s) before the folder goes.
  for _ in $(seq 50); do
    [ -n "$program" ] && kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
