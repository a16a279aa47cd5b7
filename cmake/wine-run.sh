#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, made on first use.
#   cmake/wine-run.sh PREFIX PROGRAM.exe [arguments...]
# No debug channels, no crash dialog (a crashing test fails instead of waiting for a click), no
# offer to install Mono or Gecko. The headless suites run without a display: DISPLAY is
# dropped unless ZELVO_WINE_DISPLAY names one (an Xvfb started with -displayfd, say).
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
if [ -n "${ZELVO_WINE_DISPLAY:-}" ]; then
  export DISPLAY=$ZELVO_WINE_DISPLAY
else
  unset DISPLAY WAYLAND_DISPLAY
fi

# The first run of a fresh prefix builds it; suites started in parallel wait for that one run.
# A prefix made before Wine's 32-bit half was installed (or before another Wine) no longer
# starts programs ("could not load kernel32.dll"), so the marker holds the Wine packages it was
# made with, and a prefix made with others is made again.
wine_setup=$(dpkg-query -W -f '${Package}:${Architecture}=${Version}\n' wine wine64 wine32:i386 2>/dev/null || true)
if [ ! -f "$prefix/.zelvo-ready" ] || [ "$(cat "$prefix/.zelvo-ready")" != "$wine_setup" ]; then
  mkdir -p "$prefix"
  (
    flock 9
    if [ ! -f "$prefix/.zelvo-ready" ] || [ "$(cat "$prefix/.zelvo-ready")" != "$wine_setup" ]; then
      if [ -f "$prefix/.zelvo-ready" ]; then
        wineserver -k 2>/dev/null || true
        find "$prefix" -mindepth 1 -delete
      fi
      wineboot -i >/dev/null 2>&1 || true
      wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
      wineserver -w
      printf '%s' "$wine_setup" >"$prefix/.zelvo-ready"
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
