#!/usr/bin/env bash
# The pictures of the hosts' guide (docs/guide/images), taken from the real
# program: it runs under Xvfb with the icewm window manager and a scratch home,
# is driven with xdotool to each state the guide shows, and each picture is
# cropped to what the text talks about, with a red frame or arrow where the
# text points. The overlay page is taken in headless Chromium over a sample
# video frame drawn here.
#   scripts/guide-pictures.sh [vorlix binary] [folder]
# Without a binary a Release build is made in build/release; the folder is
# docs/guide/images unless named. tests/guide/pictures_test.sh runs it into a
# folder of its own and compares.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source_dir=$(readlink -f "$here/..")

if [ -z "${VORLIX_GUIDE_DISPLAY:-}" ]; then
  binary=${1:-}
  if [ -z "$binary" ]; then
    "$source_dir/scripts/install-deps.sh"
    cmake -S "$source_dir" -B "$source_dir/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$source_dir/build/release" --target vorlix vorlix_overlay >&2
    binary=$source_dir/build/release/src/shell/vorlix
  fi
  out=${2:-$source_dir/docs/guide/images}
  mkdir -p "$out"
  # shellcheck source=../tests/e2e/desktop.sh
  source "$source_dir/tests/e2e/desktop.sh"
  exec_on_own_x_server env VORLIX_GUIDE_DISPLAY=1 "$0" "$(readlink -f "$binary")" "$(readlink -f "$out")"
fi

binary=$1
out=$2
# shellcheck source=../tests/e2e/desktop.sh
source "$source_dir/tests/e2e/desktop.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
start_session
# Window titles in a Chinese face (icewm's own lacks the characters), and no
# clock or load meters in the task bar: they change from one run to the next.
cat >>"$work/icewm/preferences" <<'PREFERENCES'
TitleFontNameXft="Noto Sans CJK SC:size=10"
MenuFontNameXft="Noto Sans CJK SC:size=10"
NormalTaskBarFontNameXft="Noto Sans CJK SC:size=10"
TaskBarShowClock=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
PREFERENCES
kill -HUP "$wm"
sleep 1
wait_for 100 window_manager_running || fail "window manager did not restart"
# A calm desktop colour behind menus that reach past the window.
convert -size 8x8 xc:'#5a6e8c' "$work/desktop.png"
display -window root "$work/desktop.png" 2>/dev/null || true
export HOME=$work/home
mkdir -p "$HOME/Desktop"
# The program's folder is a scratch one too: it writes its engine and the
# guessing game's limit file beside itself.
cp "$binary" "$work/vorlix"

start_program() {
  (cd "$work" && exec ./vorlix "$@") >"$work/program.log" 2>&1 &
  program=$!
  wait_for 200 find_window || fail "no main window within 20 s"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 0.5
  # The client area's corner on the screen, and the frame's around it.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wx=$X wy=$Y
  read -r frame_left frame_right frame_top frame_bottom < <(
    xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}

stop_program() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=""
}

# Clicks at client coordinates of the main window (button $3, default left).
click() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)) click "${3:-1}"; sleep 0.3; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.3; }
# Chinese is pasted: typed through remapped keys, characters get lost on a busy machine.
paste_text() { printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1; xdotool key ctrl+v; sleep 0.3; }
# Into a box at client coordinates: everything in it replaced by the text.
fill() { click "$1" "$2"; xdotool key ctrl+a; sleep 0.2; paste_text "$3"; }

# The screen now, into $work/screen.png.
grab() { sleep "${1:-0.3}"; xdotool mousemove 1270 10; sleep 0.2; import -window root "$work/screen.png"; }

# Pictures are shown at twice the screen's size, so the small window reads
# well; marks are given in screen pixels of the cropped picture.
scale=2
# Red marks: `frame X Y W H`, `arrow X1 Y1 X2 Y2` (pointing at X2 Y2) and
# `tag N X Y` (a numbered disc) collect in marks until `save` draws them.
marks=()
frame() {
  marks+=(-fill none -stroke '#e01010' -strokewidth 4
    -draw "rectangle $(($1 * scale)),$(($2 * scale)) $((($1 + $3) * scale)),$((($2 + $4) * scale))")
}
arrow() {
  local x1=$(($1 * scale)) y1=$(($2 * scale)) x2=$(($3 * scale)) y2=$(($4 * scale))
  # The head: a triangle 22 pixels along the line, 10 either side; the line stops at its base.
  local shape
  shape=$(awk -v a="$x1" -v b="$y1" -v c="$x2" -v d="$y2" 'BEGIN {
    l = sqrt((c-a)^2 + (d-b)^2); ux = (c-a)/l; uy = (d-b)/l
    bx = c - 22*ux; by = d - 22*uy
    printf "%d,%d %d,%d|%d,%d %d,%d %d,%d", a, b, bx, by, c, d, bx - 10*uy, by + 10*ux, bx + 10*uy, by - 10*ux }')
  marks+=(-fill none -stroke '#e01010' -strokewidth 5 -draw "line ${shape%%|*}"
    -fill '#e01010' -stroke '#e01010' -strokewidth 1 -draw "polygon ${shape#*|}")
}
tag() {
  local x=$(($2 * scale)) y=$(($3 * scale))
  marks+=(-fill '#e01010' -stroke white -strokewidth 2 -draw "circle $x,$y $((x + 13)),$y"
    -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 18 -draw "text $((x - 5)),$((y + 7)) '$1'")
}
# Crops the screen to W H at X Y of the main window's client area (negative
# reaches into the frame), doubles it and saves it as $1.png with the marks.
save() {
  local name=$1 w=$2 h=$3 x=$4 y=$5
  save_at "$name" "$w" "$h" $((wx + x)) $((wy + y))
}
# The same at X Y of the screen.
save_at() {
  local name=$1 w=$2 h=$3 x=$4 y=$5
  convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -filter point -resize "$((scale * 100))%" \
    "${marks[@]}" -strip -define png:exclude-chunks=date,time "$out/$name.png"
  marks=()
}
# The whole window with its frame.
save_window() {
  save "$1" $((269 + frame_left + frame_right)) $((418 + frame_top + frame_bottom)) $((-frame_left)) $((-frame_top))
}
# In the whole window's picture: client coordinates moved by the frame.
fx() { echo $(($1 + frame_left)); }
fy() { echo $(($1 + frame_top)); }

echo "pictures into $out"
SECONDS=0
log() { echo "${SECONDS}s: $*"; }
start_program

# --- Quick start: the window's parts -----------------------------------------
click 136 102   # "猫眼快照" (into the scratch desktop): no text box keeps the focus, so no caret shows
grab
frame "$(fx 35)" "$(fy 0)" 232 30; tag 1 "$(fx 250)" "$(fy 15)"
frame "$(fx 2)" "$(fy 31)" 266 47; tag 2 "$(fx 135)" "$(fy 31)"
frame "$(fx 2)" "$(fy 77)" 87 126; frame "$(fx 182)" "$(fy 77)" 87 126; tag 3 "$(fx 12)" "$(fy 190)"; tag 3 "$(fx 192)" "$(fy 190)"
frame "$(fx 2)" "$(fy 205)" 266 108; tag 4 "$(fx 135)" "$(fy 205)"
frame "$(fx 2)" "$(fy 320)" 267 27; tag 5 "$(fx 12)" "$(fy 320)"
frame "$(fx 2)" "$(fy 354)" 267 27; tag 6 "$(fx 102)" "$(fy 367)"
frame "$(fx 2)" "$(fy 388)" 201 27; tag 7 "$(fx 12)" "$(fy 388)"
frame "$(fx 207)" "$(fy 387)" 62 27; tag 8 "$(fx 207)" "$(fy 387)"
save_window window-parts

log "parts"
# --- The tally ----------------------------------------------------------------
click 187 232; click 53 232           # lollipops: 1314, 33
click 21 288; click 151 288           # ducks: 10, 521
click 40 110; paste_text "小明"; xdotool key Return; paste_text "阿花"
click 220 110; paste_text "大白"
fill 222 288 "88"                     # a custom amount for the ducks, not yet added
grab
frame "$(fx 2)" "$(fy 218)" 204 28; arrow "$(fx 100)" "$(fy 200)" "$(fx 45)" "$(fy 66)"
frame "$(fx 207)" "$(fy 274)" 62 28
save_window tally-adds
click 253 288                         # its "+"

fill 48 367 "糖糖家族"; fill 158 367 "鸭鸭家族"; click 238 367
grab
frame "$(fx 2)" "$(fy 354)" 267 27; arrow "$(fx 150)" "$(fy 340)" "$(fx 60)" "$(fy 84)"
frame "$(fx 6)" "$(fy 74)" 70 17; frame "$(fx 186)" "$(fy 74)" 70 17
save_window tally-teams

# The screen place and size of the program's newest shown window other than
# the main window (a menu, a popup): sets px py pw ph.
popup() {
  local id found=""
  for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    read -r px py pw ph < <(xwininfo -id "$id" | awk '
      /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
      END {print x, y, w, h}')
    [ "$pw" -gt 40 ] && [ "$ph" -gt 40 ] && found=$id
  done
  [ -n "$found" ] && read -r px py pw ph < <(xwininfo -id "$found" | awk '
      /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
      END {print x, y, w, h}')
}

# The right-click menu: the overlay switch first, undo and redo after its
# separator, the guide last; each item 22 pixels high, a separator 4.
menu_shot() {
  local name=$1
  shift
  local left=$((px - wx - 55)) top=$((py - wy - 30))
  local w=$((pw + 63)) h=$((ph + 38))
  # Marks given relative to the menu's corner.
  local dx=$((px - wx - left)) dy=$((py - wy - top))
  while [ $# -gt 0 ]; do
    case $1 in
      frame) frame $((dx + $2)) $((dy + $3)) "$4" "$5"; shift 5 ;;
      arrow) arrow $((dx + $2)) $((dy + $3)) $((dx + $4)) $((dy + $5)); shift 5 ;;
    esac
  done
  save "$name" "$w" "$h" "$left" "$top"
}
click 135 160 3
grab
popup
menu_shot menu-undo frame 1 25 $((pw - 2)) 46
menu_shot menu-overlay frame 1 1 $((pw - 2)) 23
menu_shot menu-guide arrow -45 $((ph - 11)) 4 $((ph - 11)) frame 1 $((ph - 23)) $((pw - 2)) 22
xdotool key Escape
sleep 0.3

log "tally"
# --- The calculator -----------------------------------------------------------
# "+" is the numeric keypad's: the field takes no "=" key.
click 78 401; type_text "1314*3"; xdotool key KP_Add; type_text "520"; xdotool key Return
grab
frame 1 2 203 29
save calculator 206 34 0 385

# --- The overlay: switched on from the right-click menu -----------------------
click 135 160 3
popup
xdotool mousemove --sync $((px + 60)) $((py + 12)) click 1
wait_for 50 bash -c "xdotool search --onlyvisible --name '^Vorlix\$' >/dev/null" || fail "no address box"
grab 0.6
popup
frame 62 48 130 18                           # the address
save_at overlay-address $((pw + 2 * frame_left)) $((ph + frame_top + frame_bottom)) $((px - frame_left)) $((py - frame_top))
xdotool key Return
sleep 0.3
port=$(sed -n 's/.*"overlayPort": *"\{0,1\}\([0-9]*\).*/\1/p' "$XDG_CONFIG_HOME"/vorlix/*.json | head -n 1)
echo "overlay on port $port"

# The page in headless Chromium, transparent, over a sample video frame: a
# dusk sky over hills, drawn here. $1 the layout's query ("" for the default).
sample_frame() {
  convert -size 1920x1080 gradient:'#1d2b64'-'#f8cdda' \
    -fill '#f6d365' -draw "circle 1450,640 1450,520" \
    -fill '#2d4a3e' -draw "polygon 0,760 300,620 620,720 980,560 1340,700 1660,600 1920,680 1920,1080 0,1080" \
    -fill '#1b3029' -draw "polygon 0,900 420,780 860,880 1280,760 1920,880 1920,1080 0,1080" \
    "$work/frame.png"
}
sample_frame
python3 - "http://127.0.0.1:$port/" "$work" "$source_dir/tests/e2e" <<'PY' || fail "overlay page: no pictures"
# The page as the streaming software shows it: 1920 x 1080, transparent.
import base64, sys, time
url, folder, helpers = sys.argv[1:4]
sys.path.insert(0, helpers)
from overlay_browser import Browser

browser = Browser()
try:
    for layout in ("board", "bar"):
        if layout == "board":
            browser.open(url)
        else:
            browser.call("Page.navigate", url=url + "?layout=bar")
        if not browser.wait_for("document.body.innerText.includes('1347')", 10):
            sys.exit("the page never showed the tally: " + str(browser.evaluate("document.body.innerText")))
        time.sleep(0.5)
        browser.call("Emulation.setDefaultBackgroundColorOverride", color={"r": 0, "g": 0, "b": 0, "a": 0})
        data = browser.call("Page.captureScreenshot", format="png")["data"]
        with open(f"{folder}/page-{layout}.png", "wb") as file:
            file.write(base64.b64decode(data))
finally:
    browser.close()
PY
for layout in board bar; do
  convert "$work/frame.png" "$work/page-$layout.png" -composite -resize 50% \
    -strip -define png:exclude-chunks=date,time "$out/overlay-$layout.png"
done

log "overlay"
# --- The banner -----------------------------------------------------------------
fill 100 333 "感谢大家的礼物！"; click 238 333
sleep 1.2
grab 0
frame 35 1 232 30; frame 1 319 269 29; arrow 150 300 150 36
save banner 271 350 -1 -2

# --- The prize draw ---------------------------------------------------------------
click 136 142
grab 0.6
popup
save_at prize $((px - wx + pw + 40)) $((py - wy + ph + 40)) $((wx - frame_left)) $((wy - frame_top))
xdotool key Escape
sleep 0.3
click 238 333                                # an empty push clears the banner for the pictures after

# --- The settings panel and its games page -----------------------------------
click 238 400
grab
frame "$(fx 4)" "$(fy 68)" 262 112; frame "$(fx 207)" "$(fy 387)" 62 27
save_window settings-skin
click 200 42
grab
frame "$(fx 179)" "$(fy 33)" 43 19; frame "$(fx 8)" "$(fy 58)" 256 70
save_window settings-games

# The guessing game: the level, then two guesses.
click 49 74
click 30 78                                  # 中级（1-100）
grab
frame 18 64 115 28; frame 155 35 104 29
save guess-level 269 205 0 0
click 207 49                                 # 开始游戏
fill 86 52 "200"; click 151 52
fill 86 52 "0"; click 151 52
grab
frame 3 66 266 60
save guess-play 269 205 0 0
click 238 400                                # 关闭设置

# The prank: a fake top-up notice.
click 238 400; click 136 74
grab
save prank 269 205 0 0
click 49 102; click 61 180                   # 初级装逼, 开启装逼模式
fill 231 31 "66"; click 231 66               # 确定充值
wait_for 50 bash -c "xdotool search --onlyvisible --name '^温馨提示\$' >/dev/null" || fail "no top-up notice"
grab 0.6
notice=$(xdotool search --onlyvisible --name '^温馨提示$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$notice" | sed 's/^/notice_/')"
save_at prank-notice 440 299 "$notice_X" "$notice_Y"
xdotool windowactivate --sync "$notice" >/dev/null 2>&1 || true
xdotool key Escape
sleep 0.3
click 194 180                                # 回 头 是 岸

# The dice: the cover, then a throw.
click 224 74
click 233 183                                # 开始
grab
save dice 269 205 0 0
click 233 183; click 35 183                  # the cover back, 退出
click 238 400                                # 关闭设置

log "games"
# --- The tray icon's menu ---------------------------------------------------------
icon=$(xwininfo -root -tree | awk '/"YXTrayEmbedder"/ {inside=1; next} inside && /"vorlix"/ {print $1; exit}')
[ -n "$icon" ] || fail "no tray icon"
eval "$(xdotool getwindowgeometry --shell "$icon" | sed 's/^/icon_/')"
xdotool mousemove --sync $((icon_X + 12)) $((icon_Y + 12)) click 3
sleep 0.5
grab
popup
right=1280 bottom=1024
left=$((px - 60)) top=$((py - 10))
arrow $((px - left - 50)) $((py + ph - 11 - top)) $((px - left + 4)) $((py + ph - 11 - top))
frame $((px - left + 1)) $((py + ph - 23 - top)) $((pw - 2)) 22
frame $((icon_X - left - 2)) $((icon_Y - top - 2)) 28 28
save_at tray-menu $((right - left)) $((bottom - top)) "$left" "$top"
xdotool key Escape
sleep 0.3

# --- Colours --------------------------------------------------------------------
click 238 400; click 30 42
# Hue dragged to about 250, saturation to its middle.
drag() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)) mousedown 1 mousemove --sync $((wx + $3)) $((wy + $2)) mouseup 1; sleep 0.3; }
drag 59 84 195
drag 59 119 160
grab
frame "$(fx 4)" "$(fy 68)" 262 112
save_window skin

# --- The cat game ---------------------------------------------------------------
click 200 42; click 49 109                   # 小游戏, 围猫游戏
wait_for 50 bash -c "xdotool search --onlyvisible --name '^围猫游戏\$' >/dev/null" || fail "no cat game window"
cat_window=$(xdotool search --onlyvisible --name '^围猫游戏$' | head -n 1)
xdotool windowactivate --sync "$cat_window" >/dev/null 2>&1 || true
xdotool key alt+f; sleep 0.3; xdotool key s
grab 0.6
eval "$(xdotool getwindowgeometry --shell "$cat_window" | sed 's/^/cat_/')"
save_at cat $((cat_WIDTH + frame_left + frame_right)) $((cat_HEIGHT + frame_top + frame_bottom)) \
  $((cat_X - frame_left)) $((cat_Y - frame_top))

log "cat"
# --- After a crash: the question at the next start ------------------------------
kill -9 "$program"
wait "$program" 2>/dev/null || true
start_program
wait_for 50 bash -c "xdotool search --onlyvisible --name '^Vorlix\$' >/dev/null" || fail "no restore question"
grab 0.6
popup
frame $((frame_left + pw - 200)) $((frame_top + ph - 45)) 195 40
save_at restore $((pw + frame_left + frame_right)) $((ph + frame_top + frame_bottom)) $((px - frame_left)) $((py - frame_top))
xdotool key Return
sleep 0.5

# --- The PK round: its window, then the record of a short round ---------------
# The right-click menu's items from the bottom: the guide, the record, the round.
menu_item_from_bottom() {
  click 135 160 3
  for _ in $(seq "$1"); do xdotool key Up; sleep 0.1; done
  xdotool key Return
  sleep 0.5
}
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
menu_item_from_bottom 3
wait_for 50 bash -c "xdotool search --onlyvisible --name '^PK\$' >/dev/null" || fail "no PK window"
pk=$(window_named '^PK$')
grab 0.6
eval "$(xdotool getwindowgeometry --shell "$pk" | sed 's/^/pk_/')"
left=$((wx - frame_left)) top=$((wy - frame_top))
right=$((pk_X + pk_WIDTH + frame_right)) bottom=$((pk_Y + pk_HEIGHT + frame_bottom))
[ "$right" -lt $((wx + 269 + frame_right)) ] && right=$((wx + 269 + frame_right))
frame $((pk_X - frame_left - left)) $((pk_Y - frame_top - top)) $((pk_WIDTH + frame_left + frame_right)) $((pk_HEIGHT + frame_top + frame_bottom))
save_at pk-window $((right - left)) $((bottom - top)) "$left" "$top"
xdotool windowactivate --sync "$pk" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+a; type_text "0:10"; xdotool key Tab space
sleep 1.5
xdotool key --clearmodifiers ctrl+alt+shift+e
sleep 1
grab
eval "$(xdotool getwindowgeometry --shell "$pk" | sed 's/^/pk_/')"
save_at pk-result $((pk_WIDTH + frame_left + frame_right)) $((pk_HEIGHT + frame_top + frame_bottom)) \
  $((pk_X - frame_left)) $((pk_Y - frame_top))
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
menu_item_from_bottom 2
wait_for 50 bash -c "xdotool search --onlyvisible --name '^PK 记录\$' >/dev/null" || fail "no PK record window"
records=$(window_named '^PK 记录$')
grab 0.6
eval "$(xdotool getwindowgeometry --shell "$records" | sed 's/^/rec_/')"
save_at pk-record $((rec_WIDTH + frame_left + frame_right)) $((rec_HEIGHT + frame_top + frame_bottom)) \
  $((rec_X - frame_left)) $((rec_Y - frame_top))
stop_program
rm -f "$out/menu-raw.png"
echo "done: $(ls "$out" | wc -l) pictures in $out"
