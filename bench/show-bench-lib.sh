# What bench/show-cpu and bench/show-profile share, sourced by both: their options and the
# show they run under a private Xvfb (full-screen pictures, speed 3: Step 4, Delay 30 ms, a
# picture every 3 s). Everything started here is ended at exit.

# show_bench_options DEFAULT_SECONDS ARGS...: reads [--size WxH] [--styles N,N,...]
# [BUILD_DIR] [SECONDS]; sets size, width, height, styles, root, build, seconds and probe.
show_bench_options() {
  local default_seconds=$1
  shift
  size=1920x1080
  styles=5,9,14,22,35
  local args=()
  while [ $# -gt 0 ]; do
    case $1 in
      --size) size=$2; shift 2 ;;
      --size=*) size=${1#--size=}; shift ;;
      --styles) styles=$2; shift 2 ;;
      --styles=*) styles=${1#--styles=}; shift ;;
      *) args+=("$1"); shift ;;
    esac
  done
  [[ $size =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "--size takes WIDTHxHEIGHT, e.g. 3840x2160" >&2; exit 2; }
  width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
  [[ $styles =~ ^[0-9]+(,[0-9]+)*$ ]] || { echo "--styles takes style numbers, e.g. 5,9" >&2; exit 2; }
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  build=$(cd "${args[0]:-$root/build}" && pwd)
  seconds=${args[1]:-$default_seconds}
  probe=$build/bin/show-probe
  [ -x "$probe" ] || { echo "build first: $probe is missing" >&2; exit 1; }
}

# show_bench_start TOOL...: checks that the tools are there, starts Xvfb at $size and lays out
# the show in $work/show, run as "$work/show/bench SECONDS" (through the link, so that the
# program finds its settings beside it). Sets work.
show_bench_start() {
  local tool
  for tool in Xvfb xdotool convert "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
  done
  . "$root/tests/show/e2e/xvfb-lib.sh"
  work=$(mktemp -d)
  trap 'xvfb_cleanup; rm -rf "$work"' EXIT
  unset QT_QPA_PLATFORM
  xvfb_start "$size"
  make_show "$work/show" bench "$probe" EffectSpeed2=3 ImageInterval=3 ImageSize=0
  # Full-size pictures, so every frame covers the whole screen.
  convert -size "$size" gradient:'rgb(230,20,20)-rgb(20,20,230)' "$work/show/red.bmp"
  convert -size "$size" plasma:fractal -seed 7 "$work/show/blue.bmp" 2>/dev/null ||
    convert -size "$size" xc:'rgb(20,20,230)' "$work/show/blue.bmp"
  sed -i "s/^useeffects=.*/useeffects=$styles,/" "$work/show/bench.002"
}
