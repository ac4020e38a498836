#!/usr/bin/env bash
# Start-up time and peak memory of vorlix against a minimal Qt Widgets program
# that shows one small window, side by side under Xvfb with a window manager.
# Start-up time is from launch until the window manager has mapped the
# program's window, seen by an X client that waits for the map events
# (bench/mapwait.c) rather than polling with a process per look, which took
# the measured program's CPU on a two-core machine; peak memory is the
# maximum resident set size. Prints medians and ratios; asserts nothing.
#   bench/startup.sh [build folder, default build/release] (RUNS=n, default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${RUNS:-9}

# shellcheck source=display.sh
source bench/display.sh

# The floor: the least a Qt Widgets program pays to show a window of the
# same client size with Chinese text in the program's UI font (SimSun at 12
# pixels or the faces that stand in for it, as src/gui/look.cpp lists them),
# so that both sides load a CJK font. Its controls sit in a layout, as in
# most Qt windows: the layout measures their texts before the window is
# mapped, so the font is loaded before the clock stops, as the program's
# group boxes load it. Placed by hand, they would load it only for the
# first paint, after the window is mapped.
cat >"$work/minimal.cpp" <<'CPP'
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({"SimSun", "WenQuanYi Bitmap Song", "AR PL UMing CN"});
    font.setPixelSize(12);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle("Minimal Qt window");
    window.setFixedSize(269, 418);
    QLabel label(QString::fromUtf8("\u8f93\u5165\u5185\u5bb9"));
    QPushButton button(QString::fromUtf8("\u5c0f\u5587\u53ed"));
    QVBoxLayout layout(&window);
    layout.addWidget(&label);
    layout.addWidget(&button);
    window.show();
    return app.exec();
}
CPP
# shellcheck disable=SC2046
g++ -O2 -fPIC -std=c++20 "$work/minimal.cpp" -o "$work/minimal" $(pkg-config --cflags --libs Qt6Widgets)

gcc -O2 bench/mapwait.c -o "$work/mapwait" -lxcb

# One start: prints "milliseconds peak-kilobytes".
measure() {
  local binary=$1 title=$2 milliseconds pid
  sleep 0.2 # the desktop settles after the last window closed
  coproc watch { "$work/mapwait" "$title" /usr/bin/time -f %M -o "$work/rss" "$binary" 2>/dev/null; }
  pid=$watch_PID # bash drops watch_PID once the program has ended
  read -r milliseconds _ <&"${watch[0]}" || { echo "no window from $binary" >&2; exit 1; }
  wait "$pid" || true # closed by mapwait after the first frames
  echo "$milliseconds $(cat "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/vorlix.txt"
: >"$work/minimal.txt"
measure "$build/src/shell/vorlix" 'Vorlix - ' >/dev/null # warm the caches once for both
measure "$work/minimal" 'Minimal Qt window' >/dev/null
for _ in $(seq "$runs"); do
  measure "$build/src/shell/vorlix" 'Vorlix - ' >>"$work/vorlix.txt"
  measure "$work/minimal" 'Minimal Qt window' >>"$work/minimal.txt"
done

vorlix_ms=$(cut -d' ' -f1 "$work/vorlix.txt" | median)
minimal_ms=$(cut -d' ' -f1 "$work/minimal.txt" | median)
vorlix_kb=$(cut -d' ' -f2 "$work/vorlix.txt" | median)
minimal_kb=$(cut -d' ' -f2 "$work/minimal.txt" | median)
# Each start's figures, vorlix beside the floor, for judging the spread.
paste "$work/vorlix.txt" "$work/minimal.txt" >&2
echo "runs each:            $runs (alternating)"
echo "start-up, median:     vorlix $vorlix_ms ms, minimal $minimal_ms ms"
echo "peak memory, median:  vorlix $vorlix_kb KB, minimal $minimal_kb KB"
awk -v a="$vorlix_ms" -v b="$minimal_ms" 'BEGIN { printf "start-up ratio:       %.2f (target <= 1.15)\n", a / b }'
awk -v a="$vorlix_kb" -v b="$minimal_kb" 'BEGIN { printf "peak memory ratio:    %.2f (target <= 1.15)\n", a / b }'
