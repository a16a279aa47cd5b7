#!/usr/bin/env bash
# The layout of `cmake --install` in a temporary prefix: the runtime with its decoder library
# beside it, the maker beside the runtime, the links, the sample screensaver with its own
# installed folder written into its settings file, the desktop entry and the XScreenSaver
# description.
#   install-layout.sh BUILD_DIR WORK_DIR
set -u
build=$(cd "$1" && pwd) work=$2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed"
sample=$prefix/share/zelvoscreen/sampleshow
entry=$prefix/share/applications/screensavers/zelvoscreen-sampleshow.desktop
description=$prefix/share/xscreensaver/config/sampleshow.xml

# The decoder is looked for in the folder of the runtime's own file, whatever link started it.
for link in "$prefix/bin/zelvoscreen" "$sample/sampleshow"; do
  [ -L "$link" ] || fail "$link is not a link"
  [ "$(readlink -f "$link")" = "$(readlink -f "$prefix/lib/zelvoscreen/zelvoscreen")" ] || fail "$link points elsewhere"
done
[ -x "$prefix/lib/zelvoscreen/zelvoscreen" ] || fail "the runtime is missing"
[ -f "$prefix/lib/zelvoscreen/mpegdll.so" ] || fail "the decoder library is not beside the runtime"
[ "$(readlink -f "$sample/mpegdll.so")" = "$(readlink -f "$prefix/lib/zelvoscreen/mpegdll.so")" ] ||
  fail "the sample's mpegdll.so link points elsewhere"
# Relative links: the staged tree of the package and the installed one agree.
case $(readlink "$sample/sampleshow") in /*) fail "the sample link is absolute" ;; esac

# The maker, started through its link in bin/, finds the installed runtime beside its own real
# file and links a made screensaver to it.
maker=$prefix/bin/zelvoscreen-new
[ -x "$prefix/lib/zelvoscreen/zelvoscreen-new" ] || fail "the maker is not beside the runtime"
[ -L "$maker" ] || fail "$maker is not a link"
case $(readlink "$maker") in /*) fail "the maker's link is absolute" ;; esac
[ "$(readlink -f "$maker")" = "$(readlink -f "$prefix/lib/zelvoscreen/zelvoscreen-new")" ] || fail "$maker points elsewhere"
HOME=$work/home XDG_DATA_HOME=$work/home/.local/share "$maker" made "$sample" --into "$work/made" >"$work/maker.log" 2>&1 ||
  fail "the installed maker failed: $(cat "$work/maker.log")"
[ "$(readlink "$work/made/made/made")" = "$(readlink -f "$prefix/lib/zelvoscreen/zelvoscreen")" ] ||
  fail "the made screensaver is not linked to the installed runtime"
grep -qx "$sample/=1" "$work/made/made/made.002" || fail "the made settings file does not list the sample folder"

for f in tune.mp3 lagoon.jpg backdrop-tile.jpg; do [ -f "$sample/$f" ] || fail "$f is missing"; done
grep -q "@SHOW_FOLDER@" "$sample/sampleshow.002" && fail "the settings file still holds @SHOW_FOLDER@"
grep -qx "Back_Image_Filename=$sample/backdrop-tile.jpg" "$sample/sampleshow.002" ||
  fail "the settings file does not name the installed backdrop"

grep -qx "Type=Application" "$entry" || fail "the desktop entry is no application"
grep -qx "Categories=Screensaver;" "$entry" || fail "the desktop entry is not in the category Screensaver"
grep -qx "Exec=$sample/sampleshow -root" "$entry" || fail "the desktop entry does not start the installed sample"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
fi
grep -q '<screensaver name="sampleshow"' "$description" || fail "the XScreenSaver description names another program"
grep -q '<command arg="-root"/>' "$description" || fail "the XScreenSaver description lacks -root"
if command -v xmllint >/dev/null 2>&1; then
  xmllint --noout "$description" || fail "the XScreenSaver description is not well-formed"
fi
echo "PASS: install layout"
