#!/usr/bin/env bash
# End to end: zelvoscreen-new makes a screensaver of three generated photos (a JPEG, a GIF and a
# BMP in three colours), and the made screensaver, started with /s under a private Xvfb, shows
# each of them and ends with exit code 0 on a key press.
#   maker-e2e.sh BIN_DIR WORK_DIR
# Exit 0: passed; 77: skipped (a tool is missing); anything else: failed.
set -u
bin=$(cd "$1" && pwd) work=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../show/e2e/xvfb-lib.sh
. "$here/../show/e2e/xvfb-lib.sh"
e2e_begin "$work" Xvfb xdotool import convert

fail() {
  echo "FAIL: $*"
  [ -s "$work/show.log" ] && sed 's/^/  show: /' "$work/show.log"
  exit 1
}

# Nothing of the maker's may reach the real home folder.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME" "$work/photos"
convert -size 640x480 xc:'rgb(230,20,20)' "$work/photos/1-red.jpg"
convert -size 640x480 xc:'rgb(20,200,20)' "$work/photos/2-green.gif"
convert -size 640x480 xc:'rgb(20,20,230)' "$work/photos/3-blue.bmp"

"$bin/zelvoscreen-new" garden "$work/photos" --into "$work/savers" --interval 1 >"$work/maker.log" 2>&1 ||
  fail "the maker failed: $(cat "$work/maker.log")"
program=$work/savers/garden/garden
[ -L "$program" ] && [ -f "$work/savers/garden/garden.002" ] || fail "the maker did not lay out $program"
grep -q "^Made \"garden\" in $work/savers/garden\$" "$work/maker.log" || fail "the maker did not say where: $(cat "$work/maker.log")"

xvfb_start 640x480 || exit 1
"$program" /s >"$work/show.log" 2>&1 &
show_pid=$!
xvfb_track "$show_pid"

# A picture counts as seen when a whole screenshot is its colour; transitions in between are
# "mixed". One picture a second plus its transition: all three well within 20 s.
seen=" "
deadline=$((SECONDS + 20))
i=0
while [ "$SECONDS" -lt "$deadline" ]; do
  kill -0 "$show_pid" 2>/dev/null || fail "the show ended before it showed every picture (seen:$seen)"
  i=$((i + 1))
  shot "$work/shot.png"
  c=$(classify_region "$work/shot.png" 0 0 640 480)
  case $c in red | green | blue) case $seen in *" $c "*) ;; *) seen="$seen$c " ;; esac ;; esac
  case $seen in *red*) case $seen in *green*) case $seen in *blue*) break ;; esac ;; esac ;; esac
  sleep 0.1
done
echo "pictures seen in $i screenshots:$seen"
for colour in red green blue; do
  case $seen in *" $colour "*) ;; *) fail "the $colour picture never filled the screen (seen:$seen)" ;; esac
done

xdotool key x
wait_exit "$show_pid" 5
[ "$exit_code" = 0 ] || fail "the show did not end with code 0 after a key (got $exit_code)"
echo "PASS: made-show"
