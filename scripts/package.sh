#!/usr/bin/env bash
# Builds the Debian package from the install rules in BUILD_DIR and prints its path.
#   scripts/package.sh [BUILD_DIR]
# BUILD_DIR defaults to build-package/; a new folder becomes a Release build without tests or
# benchmarks, an existing one (such as build/) is brought up to date as it is configured.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps is missing: apt-get install dpkg-dev" >&2; exit 1; }
options=()
[ -f "$build/CMakeCache.txt" ] ||
  options=(-DCMAKE_BUILD_TYPE=Release -DZELVO_BUILD_TESTS=OFF -DZELVO_BUILD_BENCHMARKS=OFF)
"$root/scripts/build.sh" "$build" "${options[@]}"
rm -f "$build"/zelvoscreen_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
ls "$build"/zelvoscreen_*.deb
