#!/usr/bin/env bash
# The guide's pictures still show the program: scripts/guide-pictures.sh is
# run again into a folder of its own and every picture is compared with the
# one in docs/guide/images. Both sets must name the same pictures at the same
# sizes, and at most 1 % of a picture's pixels may differ by more than 8 % of
# the colour range (anti-aliasing, a text caret). What a draw decides (the
# prize, the dice, the cat's walls), the banner's place in its scroll, the
# overlay's port (another one when 17394 is taken on this machine), the time
# a PK round had left when it was ended and the record's dates are left out
# of the comparison.
#   $1  the vorlix binary   $2  the source folder   $3  a folder for the new pictures
set -euo pipefail
binary=$1
source_dir=$(readlink -f "$2")
artifacts=$3
committed=$source_dir/docs/guide/images
fresh=$artifacts/pictures

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$fresh"
mkdir -p "$fresh"
"$source_dir/scripts/guide-pictures.sh" "$binary" "$fresh" || fail "the picture script failed"

# Areas left out, in the pictures' own pixels: WxH+X+Y.
declare -A chance=(
  [banner]="472x62+68+0"
  [overlay-address]="264x40+122+94"
  [pk-result]="260x110+170+70"
  [pk-record]="1440x72+10+70"
  [prize]="508x244+30+64"
  [dice]="420x110+38+78"
  [cat]="1108x930+0+48"
)

names() { (cd "$1" && ls -- *.png) | sort; }
diff -u <(names "$committed") <(names "$fresh") \
  || fail "the script makes other pictures than docs/guide/images holds (- committed, + made now)"

faults=0
for picture in "$committed"/*.png; do
  name=$(basename "$picture" .png)
  size_committed=$(identify -format '%wx%h' "$picture")
  size_fresh=$(identify -format '%wx%h' "$fresh/$name.png")
  if [ "$size_committed" != "$size_fresh" ]; then
    echo "FAIL: $name.png is $size_fresh now, $size_committed in the guide"
    faults=$((faults + 1))
    continue
  fi
  masks=()
  for area in ${chance[$name]:-}; do
    IFS='x+' read -r w h x y <<<"$area"
    masks+=(-fill black -stroke none -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
  done
  convert "$picture" "${masks[@]}" "$artifacts/committed.png"
  convert "$fresh/$name.png" "${masks[@]}" "$artifacts/fresh.png"
  differing=$(compare -metric AE -fuzz 8% "$artifacts/committed.png" "$artifacts/fresh.png" null: 2>&1 || true)
  total=$(( ${size_committed%x*} * ${size_committed#*x} ))
  if ! [[ "$differing" =~ ^[0-9]+$ ]] || [ $((differing * 100)) -gt "$total" ]; then
    echo "FAIL: $name.png: $differing of $total pixels differ from the guide's picture"
    compare -fuzz 8% "$artifacts/committed.png" "$artifacts/fresh.png" "$artifacts/$name-difference.png" 2>/dev/null || true
    faults=$((faults + 1))
  fi
done
[ "$faults" -eq 0 ] || fail "$faults pictures no longer match the program: run scripts/guide-pictures.sh, look at them, commit"
echo "PASS: $(names "$committed" | wc -l) pictures match the program"
