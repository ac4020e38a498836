#!/usr/bin/env bash
# The games of the real program under Xvfb with a window manager, clicked like
# the host: "点击抽奖" opens the prize window beside the main window (35, 55
# from its corner) while the banner scrolls behind it, and Esc closes it; the
# dice panel opens under its cover, "开始" reveals three dice and "轮回"
# covers them again, and "退出" on the cover closes the panel.
#   $1  the vorlix binary   $2  a folder for the pictures
set -euo pipefail

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
failure_shot=games_failure.png
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$(dirname "$0")/session.sh"
start_session

start_program

# Absolute position of a window's client area: "x y".
client_corner() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
find_prize() { prize=$(xdotool search --onlyvisible --name '^(中奖啦|未中奖)$' 2>/dev/null | head -n 1); [ -n "$prize" ]; }

# The prize draw.
click 136 142
wait_for 50 find_prize || fail "no prize window after 点击抽奖"
sleep 0.5
read -r main_x main_y <<<"$(client_corner "$window")"
read -r prize_x prize_y <<<"$(client_corner "$prize")"
# Both windows have the same frame, so their clients lie as far apart as their corners.
[ $((prize_x - main_x)) -eq 35 ] && [ $((prize_y - main_y)) -eq 55 ] \
  || fail "prize window at $prize_x,$prize_y with the main window at $main_x,$main_y"
import -window root -crop 520x520+$((main_x - 20))+$((main_y - 40)) +repage "$artifacts/e2e_prize_beside.png"
import -window "$window" "$artifacts/e2e_banner_a.png"
sleep 1.2
import -window "$window" "$artifacts/e2e_banner_b.png"
[ "$(differing e2e_banner_a e2e_banner_b 226x25+38+5)" -gt 0 ] || fail "the banner stood still behind the prize window"
xdotool windowactivate --sync "$prize" >/dev/null 2>&1 || true
xdotool key Escape
wait_for 30 bash -c '! xdotool search --onlyvisible --name "^(中奖啦|未中奖)$" >/dev/null 2>&1' || fail "Esc left the prize window open"

# The dice: settings, the games page, "摇 骰 子".
click 238 400; click 200 42; click 224 74
shot e2e_dice_cover
click 233 183   # 开始
shot e2e_dice_revealed
click 233 183   # 轮回
shot e2e_dice_covered_again
dice="250x70+10+33"
[ "$(differing e2e_dice_cover e2e_dice_revealed "$dice")" -gt 2000 ] || fail "开始 did not reveal the dice"
[ "$(differing e2e_dice_cover e2e_dice_covered_again "$dice")" -eq 0 ] || fail "轮回 did not cover the dice"
click 35 183    # 退出 on the cover
shot e2e_dice_closed
[ "$(differing e2e_dice_cover e2e_dice_closed "$dice")" -gt 2000 ] || fail "退出 did not close the dice panel"

close_main_window
expect_exit_zero "closing the main window"
echo "PASS: prize window and dice pictured in $artifacts"
