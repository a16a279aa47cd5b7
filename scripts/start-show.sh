#!/usr/bin/env bash
# Starts a laid-out screensaver's show.
#   scripts/start-show.sh SHOW_PROGRAM SHOTS_DIR
# SHOW_PROGRAM is the link to the runtime under the screensaver's name, its settings file
# beside it. With a display the show starts there and ends on a key or a click; without one it
# runs for about 20 seconds under Xvfb at 1920x1080 and saves a screenshot every second in
# SHOTS_DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$1 shots=$2

if [ -n "${DISPLAY:-}" ]; then
  exec "$program" /s
fi

command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb: cannot show anything" >&2; exit 1; }
. "$root/tests/show/e2e/xvfb-lib.sh"
trap xvfb_cleanup EXIT
rm -rf "$shots"
mkdir -p "$shots"
unset QT_QPA_PLATFORM
xvfb_start 1920x1080
"$program" /s &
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
