#!/usr/bin/env bash
# Builds the Debian package from the sources in a build folder of its own
# (Release, prefix /usr: the program looks for its engine in /usr/lib/vorlix)
# and prints the path of the .deb file.
#   scripts/package.sh [build folder]   default build/package
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh >&2

dir=${1:-build/package}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLIX_SANITIZE=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >&2
# Only what the package holds; the tests and benchmarks are not built.
cmake --build "$dir" --target vorlix vorlix_skin guide >&2

dist=$(readlink -f "$dir")/dist
rm -rf "$dist"
cpack -G DEB --config "$dir/CPackConfig.cmake" -B "$dist" >&2
shopt -s nullglob
debs=("$dist"/vorlix_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package in $dist, found ${#debs[@]}" >&2; exit 1; }
echo "${debs[0]}"
