#!/usr/bin/env bash
# Lays out the photo screensaver "Nature" in BUILD_DIR/photoshow/ and starts its show.
#   scripts/run-photo-show.sh BUILD_DIR
# The photographs are those of Debian's mate-backgrounds package, named by their installed
# paths; the folder gets samples/photos/photoshow.002 with that package's folder written in,
# the bundled tune, the program linked as "photoshow" and the decoder library beside it. With a
# display the show starts there; without one it runs for about 20 seconds under Xvfb at
# 1920x1080 and saves a screenshot every second in BUILD_DIR/photoshow-shots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
show=$build/photoshow
photos=/usr/share/backgrounds/mate/nature

program=${SHOW_PROGRAM:-$build/bin/zelvoscreen}
[ -x "$program" ] || { echo "build first: $program is missing" >&2; exit 1; }

rm -rf "$show"
mkdir -p "$show"
sed "s|@PHOTO_FOLDER@|$photos|g" "$root/samples/photos/photoshow.002" >"$show/photoshow.002"
# The show passes over pictures that are missing; a demo without them would be an empty screen.
while IFS= read -r photo; do
  [ -f "$photo" ] || {
    echo "$photo is missing: install Debian's mate-backgrounds package (scripts/install-deps.sh)" >&2
    exit 1
  }
done < <(sed -n "s|^\($photos/[^=]*\)=.*|\1|p" "$show/photoshow.002")
cp "$root/samples/show/tune.mp3" "$show/"
ln -sf "$program" "$show/photoshow"
[ -e "$build/bin/mpegdll.so" ] && ln -sf "$build/bin/mpegdll.so" "$show/mpegdll.so"
echo "photo screensaver laid out in $show (program: $program)"

exec "$root/scripts/start-show.sh" "$show/photoshow" "$build/photoshow-shots"
