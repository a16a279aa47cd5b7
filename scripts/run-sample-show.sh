#!/usr/bin/env bash
# Lays out the bundled sample screensaver in BUILD_DIR/sampleshow/ and starts its show.
#   scripts/run-sample-show.sh BUILD_DIR
# The folder gets the sample files with @SHOW_FOLDER@ replaced by its own path, the program
# linked as "sampleshow" (the program finds sampleshow.002 beside the name it was started
# by) and the decoder library beside it. With a display the show starts there; without one it
# runs for about 20 seconds under Xvfb at 1920x1080 and saves a screenshot every second in
# BUILD_DIR/sampleshow-shots/.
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

exec "$root/scripts/start-show.sh" "$show/sampleshow" "$build/sampleshow-shots"
