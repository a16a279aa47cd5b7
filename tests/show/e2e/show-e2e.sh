#!/usr/bin/env bash
# End-to-end cases of the show under a private Xvfb.
#   show-e2e.sh CASE BIN_DIR WORK_DIR
# Exit 0: passed; 77: skipped (a tool is missing); anything else: failed.
set -u
case_name=$1 bin=$(cd "$2" && pwd) work=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb-lib.sh
. "$here/xvfb-lib.sh"
e2e_begin "$work" Xvfb xdotool import convert

fail() { echo "FAIL: $*"; exit 1; }

start_show() {  # start_show [KEY=VALUE ...]: the show in the background; sets show_pid
  make_show "$work/show" test "$bin/zelvoscreen" "$@"
  "$work/show/test" /s >"$work/show.log" 2>&1 &
  show_pid=$!
  xvfb_track "$show_pid"
}

expect_running() { kill -0 "$show_pid" 2>/dev/null || fail "the show ended early: $1"; }
expect_exit_zero() {
  wait_exit "$show_pid" 5
  [ "$exit_code" = 0 ] || fail "the show did not end with code 0 after $1 (got $exit_code)"
}

case $case_name in
first-frames)
  # A slow speed (50 frames of 30 ms) so that a frame in transition is on screen long enough
  # to be photographed; the faster speeds are covered by the exit cases.
  xvfb_start 640x480 || exit 1
  start_show EffectSpeed2=4 ImageInterval=1
  seen=""
  for i in $(seq 1 60); do
    shot "$work/shot-$i.png"
    c=$(classify_region "$work/shot-$i.png" 0 0 640 480)
    [ "${seen##* }" = "$c" ] || seen="$seen $c"
    case $seen in *red\ mixed\ blue*) break ;; esac
    sleep 0.1
  done
  echo "sequence:$seen"
  case $seen in *red\ mixed\ blue*) ;; *) fail "no red, in-between, blue sequence:$seen" ;; esac
  xdotool key x
  expect_exit_zero "a key"
  ;;
key-exit)
  xvfb_start 640x480 || exit 1
  start_show
  sleep 1.5
  expect_running "before the key"
  xdotool key x
  expect_exit_zero "a key"
  ;;
click-exit)
  xvfb_start 640x480 || exit 1
  start_show
  sleep 1.5
  xdotool mousemove 300 200
  sleep 0.3
  expect_running "a move with the default settings"
  xdotool click 2
  sleep 0.3
  expect_running "a middle click"
  xdotool click 1
  expect_exit_zero "a click"
  ;;
mouse-move)
  xvfb_start 640x480 || exit 1
  start_show MouseMove=1 ImageInterval=30
  sleep 1.5
  for x in 10 20 30 40 50 60; do xdotool mousemove "$x" 100; sleep 0.02; done
  sleep 0.3
  expect_running "six moves"
  # The allowance comes back every second, at a moment this script cannot see: after a pause
  # of more than a second it is whole again, so a stream of moves 50 ms apart needs at least
  # seven moves to end the show, and ends it within about a second.
  sleep 1.1
  moves=0
  for i in $(seq 1 60); do
    xdotool mousemove $((100 + i * 5)) 200
    moves=$((moves + 1))
    sleep 0.05
    kill -0 "$show_pid" 2>/dev/null || break
  done
  echo "the show ended after $moves moves of the stream"
  [ "$moves" -ge 7 ] || fail "fewer than seven moves ended the show"
  expect_exit_zero "seven moves"
  ;;
esc-only)
  xvfb_start 640x480 || exit 1
  start_show OnlyEscKeyExit=1 MouseMove=1
  sleep 1.5
  xdotool click 1
  xdotool key a
  xdotool key alt+x
  for x in 10 20 30 40 50 60 70 80 90; do xdotool mousemove "$x" 100; done
  sleep 0.5
  expect_running "click, keys and moves with only Escape"
  xdotool key Escape
  expect_exit_zero "Escape"
  ;;
preview)
  xvfb_start 640x480 || exit 1
  start_panel "$work" "$bin" || fail "no panel window"
  make_show "$work/show" test "$bin/zelvoscreen"
  "$work/show/test" /p "$panel" >"$work/show.log" 2>&1 &
  show_pid=$!
  xvfb_track "$show_pid"
  sleep 2
  expect_running "the preview"
  shot "$work/preview.png"
  inside=$(classify_region "$work/preview.png" 110 110 300 220)
  outside=$(classify_region "$work/preview.png" 440 360 150 100)
  echo "inside the panel: $inside; outside: $outside"
  case $inside in red | blue | mixed) ;; *) fail "the panel shows $inside" ;; esac
  [ "$outside" = black ] || fail "the preview drew outside its panel ($outside)"
  # The preview ends with its panel.
  kill "$panel_pid" 2>/dev/null
  wait_exit "$show_pid" 5
  [ "$exit_code" = 0 ] || fail "the preview did not end with its panel (got $exit_code)"
  ;;
two-monitors)
  xvfb_start 1280x480 || exit 1
  "$bin/randr-monitors" 640x480+0+0 640x480+640+0 >"$work/randr.out" &
  xvfb_track $!
  for i in $(seq 1 30); do grep -q ready "$work/randr.out" 2>/dev/null && break; sleep 0.1; done
  start_show ImageSameMonitor=1 ImageInterval=30
  sleep 2.5
  shot "$work/monitors.png"
  left=$(classify_region "$work/monitors.png" 0 0 640 480)
  right=$(classify_region "$work/monitors.png" 640 0 640 480)
  echo "primary: $left; second monitor: $right"
  [ "$left" = red ] || fail "the show on the primary monitor shows $left"
  [ "$right" = "$left" ] || fail "the cover shows $right, the show $left"
  xdotool key x
  expect_exit_zero "a key"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
