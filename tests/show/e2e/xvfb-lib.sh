# Shell helpers for runs of the show under Xvfb, sourced by the end-to-end tests, the
# benchmark and the demo: a private X server on a free display number, a test screensaver
# folder, screenshots and their colours. Everything started here is ended by xvfb_cleanup.

xvfb_pids=()

# xvfb_start WIDTHxHEIGHT: starts Xvfb on the first free display from :91 and exports DISPLAY.
xvfb_start() {
  local size=$1 n
  for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
      xvfb_pids+=($!)
      export DISPLAY=":$n"
      local i
      for i in $(seq 1 50); do
        if xdotool getdisplaygeometry >/dev/null 2>&1; then return 0; fi
        if ! kill -0 "${xvfb_pids[-1]}" 2>/dev/null; then break; fi
        sleep 0.1
      done
    fi
  done
  echo "no X server could be started" >&2
  return 1
}

# e2e_begin WORK_DIR TOOL...: the common start of an end-to-end case. Skips it (exit 77) when a
# tool is missing; otherwise ends everything started here at exit, empties WORK_DIR and gives
# the case private runtime and configuration folders inside it, with no Qt platform or host
# window inherited from the caller.
e2e_begin() {
  local work=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  trap xvfb_cleanup EXIT
  rm -rf "$work"
  mkdir -p "$work"
  unset QT_QPA_PLATFORM XSCREENSAVER_WINDOW
  export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# start_panel WORK_DIR BIN_DIR: a window of another process at 100,100, 320 x 240, grey until
# drawn over, as a host's preview panel or screensaver window. Sets panel (its id) and
# panel_pid; fails when no window appears within 3 s.
start_panel() {
  local i
  "$2/x11-panel" 100 100 320 240 >"$1/panel.id" &
  panel_pid=$!
  xvfb_track "$panel_pid"
  for i in $(seq 1 30); do [ -s "$1/panel.id" ] && break; sleep 0.1; done
  panel=$(head -1 "$1/panel.id")
  [ -n "$panel" ]
}

# Remembers a process to end at cleanup.
xvfb_track() { xvfb_pids+=("$1"); }

xvfb_cleanup() {
  local i pid
  for ((i = ${#xvfb_pids[@]} - 1; i >= 0; i--)); do
    pid=${xvfb_pids[$i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  xvfb_pids=()
}

# make_show FOLDER NAME STANDIN [KEY=VALUE ...]: lays out a screensaver NAME in FOLDER with two
# solid pictures (red, then blue, 640x480), NAME.002 with the given "Set" values over the
# defaults below, and NAME linked to the program.
make_show() {
  local folder=$1 name=$2 program=$3
  shift 3
  mkdir -p "$folder"
  convert -size 640x480 xc:'rgb(230,20,20)' "$folder/red.bmp"
  convert -size 640x480 xc:'rgb(20,20,230)' "$folder/blue.bmp"
  {
    echo "[Set]"
    # The given values first: of duplicate keys the first one counts.
    [ $# -gt 0 ] && printf '%s\n' "$@"
    printf '%s\n' ScrName=ZelvoTest ImageSize=2 ImageSequence=0 ImageInterval=1 EffectSpeed2=1 \
      BackgroundColor=0 PlayMusic=0 MouseMove=0 MousePress=1 KeyboardPress=1 ShowCursor=0 \
      OnlyEscKeyExit=0 Back_Mode_UseColor=1 ShowSplash=0
    echo "useeffects=5,"
    echo "[Caption]"
    echo "Position=0"
    echo "[Pictures]"
    echo "$folder/red.bmp=1"
    echo "$folder/blue.bmp=1"
  } >"$folder/$name.002"
  ln -sf "$program" "$folder/$name"
}

# shot FILE: a screenshot of the whole screen.
shot() { import -window root "$1" 2>/dev/null; }

# colour_at FILE X Y: "r g b" of one pixel (0..255).
colour_at() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | head -1 |
    awk '{printf "%d %d %d\n", $1, $2, $3}'
}

# classify_region FILE X Y W H: "red", "green", "blue", "black", "grey", or "mixed" when the
# samples of an 8x8 grid over the region differ.
classify_region() {
  convert "$1" -crop "${4}x${5}+$2+$3" +repage -sample '8x8!' -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' |
    awk '{ r=$1; g=$2; b=$3;
           if (r > 180 && b < 80) c = "red"; else if (b > 180 && r < 80) c = "blue";
           else if (g > 180 && r < 80 && b < 80) c = "green";
           else if (r < 30 && g < 30 && b < 30) c = "black";
           else if (r > 100 && r < 160 && g > 100 && g < 160 && b > 100 && b < 160) c = "grey";
           else c = "other";
           seen[c]++ }
         END { n = 0; for (k in seen) { n++; last = k }
               if (n == 1) print last; else print "mixed" }'
}

# wait_exit PID SECONDS: waits for a child of this shell to end; sets exit_code to its exit code,
# or to "running" when it is still running. Not in a subshell: only this shell can reap it.
wait_exit() {
  local pid=$1 limit=$2 i
  exit_code=running
  for i in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      exit_code=$?
      return 0
    fi
    sleep 0.1
  done
}
