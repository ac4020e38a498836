#!/usr/bin/env bash
# The GUI monkey for long: [events] (10000) random events with [seed] (random,
# printed for replay) on the sanitizer build, leak checking on.
#   bench/monkey.sh [events] [seed]
# BUILD_DIR picks another sanitizer build folder (default build/sanitize,
# the one ./test.sh --sanitize uses).
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-10000}
seed=${2:-$RANDOM$RANDOM}
dir=${BUILD_DIR:-build/sanitize}

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORLIX_SANITIZE=ON >/dev/null
cmake --build "$dir" --target vorlix
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
exec tests/e2e/monkey_e2e.sh "$dir/src/shell/vorlix" "$dir/monkey" "$events" "$seed"
