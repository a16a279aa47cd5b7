#!/usr/bin/env bash
# The installed product run by the real XScreenSaver under a private Xvfb: the product is
# installed into a temporary prefix, ~/.xscreensaver (HOME is a temporary folder) lists the
# installed sample as the only program, "xscreensaver-command -activate" starts it, screenshots
# show its pictures changing, and "-deactivate" ends it without leaving a process of ours.
#   xscreensaver-e2e.sh BUILD_DIR WORK_DIR
# Exit 0: passed; 77: skipped (a tool is missing); anything else: failed.
set -u
build=$(cd "$1" && pwd) work=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool import convert xscreensaver xscreensaver-command cmake; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=../show/e2e/xvfb-lib.sh
. "$here/../show/e2e/xvfb-lib.sh"
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime" "$work/shots"
chmod 700 "$work/runtime"
unset QT_QPA_PLATFORM XSCREENSAVER_WINDOW
# In a sanitizer build the leak check at the program's end takes tens of seconds when the
# program runs as another user, longer than a host waits; host-e2e.sh checks the same ending
# for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# XScreenSaver launches no program as root: there, it and its command run as "nobody", which
# owns the home and runtime folders. The build folder may lie where "nobody" cannot enter (a
# root user's clone in /root), so the prefix, home and runtime folders then live in a folder of
# their own under /tmp that everyone may enter.
as_user=()
place=$work
if [ "$(id -u)" -eq 0 ]; then
  command -v runuser >/dev/null 2>&1 || { echo "SKIP: running as root and runuser is missing"; exit 77; }
  place=$(mktemp -d /tmp/zelvo-xscreensaver.XXXXXX) || exit 1
  chmod 755 "$place"
  mkdir -p "$place/home" "$place/runtime"
  chmod 700 "$place/runtime"
  chown nobody "$place/home" "$place/runtime"
fi
export HOME=$place/home XDG_RUNTIME_DIR=$place/runtime XDG_CONFIG_HOME=$place/home/.config
prefix=$place/prefix
[ "$place" = "$work" ] ||
  as_user=(runuser -u nobody -- env HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$XDG_CONFIG_HOME")
xss() { "${as_user[@]}" env DISPLAY="$DISPLAY" "$@"; }
sample=$prefix/share/zelvoscreen/sampleshow/sampleshow

fail() {
  echo "FAIL: $*"
  [ -s "$work/xscreensaver.log" ] && tail -20 "$work/xscreensaver.log" | sed 's/^/  xscreensaver: /'
  exit 1
}
ours_running() { pgrep -f "^$sample" >/dev/null; }
cleanup() {
  [ -n "${DISPLAY:-}" ] && xss xscreensaver-command -exit >/dev/null 2>&1
  # Only the programs of this case's own prefix; one stuck in its ending ignores SIGTERM.
  pkill -KILL -f "^$sample" 2>/dev/null
  xvfb_cleanup
  [ "$place" = "$work" ] || rm -rf "$place"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed"
[ -x "$sample" ] || fail "the installed sample $sample is missing"

cat >"$HOME/.xscreensaver" <<CONFIG
timeout: 0:30:00
cycle: 0:00:00
lock: False
mode: one
selected: 0
splash: False
fade: False
unfade: False
dpmsEnabled: False
programs: "Seaside Dreams" $sample -root \\n
CONFIG
[ ${#as_user[@]} -eq 0 ] || chown nobody "$HOME/.xscreensaver"

xvfb_start 640x480 || exit 1
xss xscreensaver -no-splash -verbose >"$work/xscreensaver.log" 2>&1 &
xvfb_track $!
for i in $(seq 1 50); do xss xscreensaver-command -version >/dev/null 2>&1 && break; sleep 0.1; done
xss xscreensaver-command -activate >/dev/null 2>&1 || fail "xscreensaver-command -activate failed"

for i in $(seq 1 50); do ours_running && break; sleep 0.1; done
ours_running || fail "XScreenSaver did not start the installed sample"

# The sample changes pictures every 3 s: over 10 s the screen shows at least two different
# pictures, and it is never just black (the backdrop is a dark tile, the pictures are light).
signatures=()
for i in $(seq -w 1 10); do
  sleep 1
  ours_running || fail "the sample ended while XScreenSaver was active"
  shot "$work/shots/shot-$i.png"
  signature=$(convert "$work/shots/shot-$i.png" -resize '8x8!' -depth 4 txt:- 2>/dev/null | md5sum | cut -c1-12)
  case " ${signatures[*]-} " in *" $signature "*) ;; *) signatures+=("$signature") ;; esac
  [ ${#signatures[@]} -ge 3 ] && break
done
echo "different screens seen: ${#signatures[@]}"
[ ${#signatures[@]} -ge 3 ] || fail "the pictures did not change (${#signatures[@]} different screens)"
[ "$(classify_region "$work/shots/shot-$i.png" 0 0 640 480)" != black ] || fail "the screen is black"

xss xscreensaver-command -deactivate >/dev/null 2>&1 || fail "xscreensaver-command -deactivate failed"
for i in $(seq 1 50); do ours_running || break; sleep 0.1; done
ours_running && fail "a process of ours is left after -deactivate"
echo "PASS: xscreensaver"
