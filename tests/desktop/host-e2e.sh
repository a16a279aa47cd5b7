#!/usr/bin/env bash
# End-to-end cases of the show inside a screensaver host's window, under a private Xvfb.
#   host-e2e.sh CASE BIN_DIR WORK_DIR
# Cases: window-id (the window of another process, given by -window-id: drawn into, followed
# through a resize, ended by SIGTERM), environment (the window in XSCREENSAVER_WINDOW, no
# argument), root (-root on a screen without a virtual root: the whole screen), handover (a host starts the next run while the last is ending: the next one waits
# for the lock and runs; a start while one runs gives up after its wait). Exit 0: passed; 77: skipped (a tool is missing); anything else: failed.
set -u
case_name=$1 bin=$(cd "$2" && pwd) work=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../show/e2e/xvfb-lib.sh
. "$here/../show/e2e/xvfb-lib.sh"
e2e_begin "$work" Xvfb xdotool import convert
# A sanitizer build of the program checks for leaks at its end; these are the system's own.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

fail() { echo "FAIL: $*"; [ -s "$work/show.log" ] && sed 's/^/  show: /' "$work/show.log"; exit 1; }
expect_running() { kill -0 "$show_pid" 2>/dev/null || fail "the show ended early: $1"; }

# The host's window: another process's window at 100,100, 320 x 240, grey until drawn over.
xvfb_start 640x480 || exit 1
start_panel "$work" "$bin" || fail "no panel window"
hex_panel=$(printf '0x%x' "$panel")
# Exit keys and clicks on: the host decides when the show ends, never the input.
make_show "$work/show" test "$bin/zelvoscreen" MousePress=1 KeyboardPress=1 MouseMove=1

case $case_name in
window-id)
  "$work/show/test" -window-id "$hex_panel" >"$work/show.log" 2>&1 &
  ;;
root)
  "$work/show/test" -root >"$work/show.log" 2>&1 &
  ;;
environment)
  XSCREENSAVER_WINDOW=$hex_panel "$work/show/test" >"$work/show.log" 2>&1 &
  ;;
handover)
  "$work/show/test" -window-id "$panel" >"$work/first.log" 2>&1 &
  first_pid=$!
  xvfb_track "$first_pid"
  sleep 1.5
  kill -0 "$first_pid" 2>/dev/null || fail "the first run ended early"
  # A second start while the first runs ends with code 0 after its wait, leaving the first.
  "$work/show/test" -window-id "$panel" >"$work/second.log" 2>&1
  second_code=$?
  [ "$second_code" = 0 ] || fail "the refused start ended with $second_code"
  kill -0 "$first_pid" 2>/dev/null || fail "the first run ended when a second started"
  # The host ends the first and at once starts the next, as XScreenSaver does on a change.
  kill -TERM "$first_pid"
  "$work/show/test" -window-id "$panel" >"$work/show.log" 2>&1 &
  wait_exit "$first_pid" 5
  [ "$exit_code" = 0 ] || fail "SIGTERM did not end the first run with code 0 (got $exit_code)"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
show_pid=$!
xvfb_track "$show_pid"

# Both pictures appear inside the panel, one after the other, and nothing outside it.
seen=""
for i in $(seq 1 12); do
  sleep 0.5
  expect_running "while drawing"
  shot "$work/shot-$i.png"
  inside=$(classify_region "$work/shot-$i.png" 104 104 312 232)
  case $inside in red | blue) case " $seen " in *" $inside "*) ;; *) seen="$seen $inside" ;; esac ;; esac
  [ "$(echo $seen | wc -w)" -ge 2 ] && break
done
echo "pictures seen inside the panel:$seen"
[ "$(echo $seen | wc -w)" -ge 2 ] || fail "the panel did not show both pictures (saw:$seen)"
outside=$(classify_region "$work/shot-$i.png" 440 360 190 110)
if [ "$case_name" = root ]; then
  case $outside in red | blue | mixed) ;; *) fail "the show on the root does not fill the screen ($outside)" ;; esac
else
  [ "$outside" = black ] || fail "the show drew outside the panel ($outside)"
fi

# Keys, clicks and moves over the show do not end it: only the host does.
xdotool mousemove 200 200 click 1 key x mousemove 250 250 mousemove 300 300
sleep 0.5
expect_running "after a key and a click"

if [ "$case_name" = window-id ]; then
  # The host makes its window larger: the show follows and fills the new area.
  xdotool windowsize "$panel" 480 360
  sleep 1.5
  shot "$work/resized.png"
  grown=$(classify_region "$work/resized.png" 440 360 130 90)
  echo "the area the panel grew by shows: $grown"
  case $grown in red | blue | mixed) ;; *) fail "the show did not follow the resize ($grown)" ;; esac
fi

kill -TERM "$show_pid"
wait_exit "$show_pid" 5
[ "$exit_code" = 0 ] || fail "SIGTERM did not end the show with code 0 (got $exit_code)"
pgrep -f "$work/show/test" >/dev/null && fail "a process of the show is left"
echo "PASS: $case_name"
