# shellcheck shell=bash
# Set-up shared by the bench scripts that drive the real program, sourced
# with the script's arguments in place once build is set: installs what is
# missing, builds vorlix in $build and re-runs the script under Xvfb once;
# then the desktop of the end-to-end tests: a scratch folder in work (the
# program's settings and saved tally in it) and icewm running.

# shellcheck source=../tests/e2e/desktop.sh
source tests/e2e/desktop.sh

if [ -z "${VORLIX_BENCH_DISPLAY:-}" ]; then
  ./scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target vorlix >/dev/null
  exec_on_own_x_server env VORLIX_BENCH_DISPLAY=1 "$0" "$@"
fi

start_session
