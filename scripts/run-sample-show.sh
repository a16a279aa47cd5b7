#!/usr/bin/env bash
# Lays out the bundled sample screensaver in BUILD_DIR/sampleshow/ and starts its show.
#   scripts/run-sample-show.sh BUILD_DIR
# The folder gets the sample files with @SHOW_FOLDER@ replaced by its own path, the program
# linked as "sampleshow" (the program finds sampleshow.002 beside the name it was started
# by) and the decoder library beside it. With a display the show starts there; without one it
# runs for about 20 seconds under Xvfb at 1920x1080 and saves a screenshot every second.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
show=$build/sampleshow

program=${SHOW_PROGRAM:-$build/bin/zelvoscreen}
[ -x "$program" ] || { echo "build first: $program is missing" >&2; exit 1; }

rm -rf "$show"
mkdir -p "$show"
cp "$root"/samples/show/* "$show/"
sed -i "s|@SHOW_FOLDER@|$show|g" "$show/sampleshow.002"
ln -sf "$program" "$show/sampleshow"
[ -e "$build/bin/mpegdll.so" ] && ln -sf "$build/bin/mpegdll.so" "$show/mpegdll.so"
echo "sample screensaver laid out in $show (program: $program)"

if [ -n "${DISPLAY:-}" ]; then
  exec "$show/sampleshow" /s
fi

command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb: cannot show anything" >&2; exit 1; }
. "$root/tests/show/e2e/xvfb-lib.sh"
trap xvfb_cleanup EXIT
shots=$build/sampleshow-shots
rm -rf "$shots"
mkdir -p "$shots"
unset QT_QPA_PLATFORM
xvfb_start 1920x1080
"$show/sampleshow" /s &
pid=$!
xvfb_track "$pid"
# Each screenshot is taken in the background, so they come one a second however long one takes.
shot_pids=()
for i in $(seq -w 1 20); do
  sleep 1
  kill -0 "$pid" 2>/dev/null || break
  import -window root -quality 90 "$shots/shot-$i.jpg" 2>/dev/null &
  shot_pids+=($!)
done
[ ${#shot_pids[@]} -eq 0 ] || wait "${shot_pids[@]}" 2>/dev/null || true
command -v xdotool >/dev/null && xdotool key Escape
wait_exit "$pid" 5
echo "the show ran under Xvfb at 1920x1080; screenshots (one a second) are in $shots"
