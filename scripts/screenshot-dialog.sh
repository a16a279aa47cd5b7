#!/usr/bin/env bash
# Starts the settings dialog under a virtual X server on a sample screensaver and saves a picture
# of its window.
#   scripts/screenshot-dialog.sh [OUT_PNG]    default docs/settings-dialog.png
# BUILD_DIR (default build/) names the build folder; the program is built there when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$root/docs/settings-dialog.png}
exe=$build/bin/zelvoscreen
[ -x "$exe" ] || "$root/scripts/build.sh" "$build" >/dev/null

. "$root/tests/show/e2e/xvfb-lib.sh"
work=$(mktemp -d)
trap 'xvfb_cleanup; rm -rf "$work"' EXIT
mkdir -p "$work/saver" "$work/builder" "$work/config/tovalin" "$work/run"
chmod 700 "$work/run"

# A screensaver is the program under a name of its own, with "<name>.002" beside it.
ln -s "$exe" "$work/saver/Sample Saver"
: > "$work/saver/theme.mp3"
cp "$root/samples/show/dusk.jpg" "$root/samples/show/lagoon.jpg" "$work/saver/"
cat > "$work/saver/Sample Saver.002" <<'SETTINGS'
[Set]
ScrName=Evening Skies
Author=Ada Example
Website=http://www.skies.example/
ScrEmail=ada@skies.example
ImageSize=0
ImageSequence=2
ImageInterval=8
BackgroundColor=8388608
EffectSpeed2=3
PlayMusic=1
MouseMove=1
MousePress=1
KeyboardPress=1
ShowCursor=0
OnlyEscKeyExit=0
Build_UseBanner=0
[Caption]
Position=3
ForceHide=0
[Pictures]
dusk.jpg=1
lagoon.jpg=1
[Music]
theme.mp3=1
[captions]
dusk.jpg=Dusk over the bay
SETTINGS
printf '[Software\\Tovalin\\Sample Saver]\n@=%s\n' "$work/builder" > "$work/config/tovalin/registry.ini"
cat > "$work/builder/readme.txt" <<'README'
Evening Skies
=============

Pictures of the sky after sunset, shown one after another.
Press any key or move the mouse to end the show.
README

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
mkdir -p "$(dirname "$out")"
xvfb_start 800x600
"$work/saver/Sample Saver" &
xvfb_track $!
for _ in $(seq 100); do
  xwininfo -name "Image Saver Setting" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1   # the first paint
import -window "Image Saver Setting" "$out"
echo "wrote $out"
